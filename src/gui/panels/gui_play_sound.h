#pragma once

#include "platform/audio/sound.h"
#include "platform/widgets/controls/hit_area.h"

namespace qm {

/// Plays a sound when something happens to the control on its object.
class GUIPlaySound : public Component, public ControlListener {
public:
    enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease, Custom, OnEnable, OnDisable };

    static void describe(Type<GUIPlaySound>& type);

    /// At once, whatever the trigger.
    void Play();

private:
    void onEnable() override;
    void onDisable() override;
    void onClick() override;
    void onPress(bool isPressed) override;
    void onHover(bool isOver) override;
    void onSelect(bool isSelected) override;

    bool canPlay() const;
    /// Handles a notice that switches something on or off, with the triggers of its two directions.
    void follow(bool isOn, Trigger whenOn, Trigger whenOff);

    Sound audioClip;
    Trigger trigger = Trigger::OnClick;
    float volume = 1;
    float pitch = 1;
    bool mIsOver = false;
};

}  // namespace qm
