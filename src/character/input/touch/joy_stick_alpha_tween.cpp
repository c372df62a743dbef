/*
 * Runs a fade as a time from 0 to 1 that onFrame advances and turns into the alpha of both
 * joystick colours. fade() only sets the direction and restarts the time.
 */
#include "character/input/touch/joy_stick_alpha_tween.h"

#include "platform/input/joystick.h"
#include "platform/scene/type.h"

namespace qm {

void JoyStickAlphaTween::describe(Type<JoyStickAlphaTween>& type) {
    type.field("fadeDuration", &JoyStickAlphaTween::fadeDuration);
}

void JoyStickAlphaTween::onCreate() {
    joystick = sibling<Joystick>();
}

void JoyStickAlphaTween::fade(bool out) {
    if (out == fadeOut) return;
    fadeOut = out;
    fadeAnimation = true;
    currentTime = 0;
    // Enabled before fading in, but disabled only after fading out, so the joystick is enabled
    // throughout both.
    if (!fadeOut) joystick->setEnabled(true);
}

void JoyStickAlphaTween::onFrame() {
    if (!fadeAnimation) return;
    show(fadeOut ? 1 - currentTime : currentTime);
    currentTime += Time::realDelta() / fadeDuration;
    if (currentTime < 1) return;

    fadeAnimation = false;
    if (fadeOut) {
        joystick->setEnabled(false);
    } else {
        // The last step can jump from 0.98 to 1.01 without drawing, so full alpha is set here.
        show(1);
    }
}

void JoyStickAlphaTween::show(float alpha) {
    joystick->areaColor.a = joystick->knobColor.a = alpha;
}

}  // namespace qm
