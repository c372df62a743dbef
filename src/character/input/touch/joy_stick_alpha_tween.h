#pragma once

#include "platform/scene/component.h"

namespace qm {

class Joystick;

/// Fades the joystick on its object in and out, in real time. It counts as faded out at first.
class JoyStickAlphaTween : public Component {
public:
    static void describe(Type<JoyStickAlphaTween>& type);

    /// Does nothing when the joystick is already there or on its way. A faded-out joystick is disabled.
    void fade(bool out);

private:
    void onCreate() override;
    void onFrame() override;
    void show(float alpha);

    float fadeDuration = 1;
    Ref<Joystick> joystick;
    bool fadeAnimation = false;
    bool fadeOut = true;
    float currentTime = 0;  // from 0 to 1
};

}  // namespace qm
