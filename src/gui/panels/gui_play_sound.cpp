/*
 * Turns a control's notices into one sound, picked out by a single trigger. Press and hover
 * notices share follow(), a change of selection is passed on as hover, and the click, press and
 * hover paths ask canPlay() before they reach Play().
 */
#include "gui/panels/gui_play_sound.h"

#include "platform/audio/audio.h"
#include "platform/scene/type.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/widgets.h"

namespace qm {

void GUIPlaySound::describe(Type<GUIPlaySound>& type) {
    type.field("audioClip", &GUIPlaySound::audioClip)
        .field("trigger", &GUIPlaySound::trigger)
        .field("volume", &GUIPlaySound::volume)
        .field("pitch", &GUIPlaySound::pitch)
        .method("Play", &GUIPlaySound::Play);
}

void GUIPlaySound::Play() {
    audio().play(audioClip, volume, pitch);
}

void GUIPlaySound::onEnable() {
    if (trigger == Trigger::OnEnable) Play();
}

void GUIPlaySound::onDisable() {
    if (trigger == Trigger::OnDisable) Play();
}

void GUIPlaySound::onClick() {
    if (trigger == Trigger::OnClick && canPlay()) Play();
}

void GUIPlaySound::onPress(bool isPressed) {
    follow(isPressed, Trigger::OnPress, Trigger::OnRelease);
}

void GUIPlaySound::onHover(bool isOver) {
    follow(isOver, Trigger::OnMouseOver, Trigger::OnMouseOut);
}

// A deselect passes under any control scheme, but a select counts as hover only when keys are in
// use.
void GUIPlaySound::onSelect(bool isSelected) {
    if (canPlay() && (!isSelected || widgets().scheme() == ControlScheme::keys)) onHover(isSelected);
}

bool GUIPlaySound::canPlay() const {
    const Ref<Button> button = sibling<Button>();
    return enabled() && (!button || (button->enabled() && button->available()));
}

void GUIPlaySound::follow(bool isOn, Trigger whenOn, Trigger whenOff) {
    // The flag moves only when the trigger is the "on" one. With OnMouseOver, the notices true,
    // true, false, true can play at the first and the last.
    if (trigger == whenOn && std::exchange(mIsOver, isOn) == isOn) return;
    if (trigger == (isOn ? whenOn : whenOff) && canPlay()) Play();
}

}  // namespace qm
