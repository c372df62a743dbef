#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/event.h"
#include "platform/widgets/calls.h"
#include "platform/widgets/controls/hit_area.h"

namespace qm {

/// A key that presses a button without the focus being on it, as long as the button is reachable.
enum class Shortcut {
    none,
    confirm,  ///< Return and the pad's bottom button; the focus also starts here
    back      ///< Escape and the pad's right button
};

/// A hit area that gives under the pointer, with all that is below its object, and makes its calls when clicked.
class Button : public HitArea {
public:
    static void describe(Type<Button>& type);

    /// One that is not available is dimmed and does nothing, but still shields what lies behind it.
    bool available() const { return isAvailable; }
    void setAvailable(bool available) { isAvailable = available; }
    Shortcut shortcut() const { return key; }

    void click() override;
    void press(Vec2 point) override;
    void release() override;
    void hover(bool isOver) override;
    bool takesFocus() const override { return focusable && isAvailable; }
    void confirm() override;

    /// After the calls of `onClick`.
    Event<> clicked;

protected:
    void validate() const override;
    /// What a subclass does at a click, before the calls.
    virtual void act() {}

private:
    void arrange() override;
    void bequeath(Inheritance& inheritance) const override;
    void onDisable() override { swell = 1; }

    Calls onClick;
    Calls onPress;  // as the pointer lands: for what must not wait, such as a jump
    Sound sound{"click"};
    Shortcut key = Shortcut::none;
    bool focusable = true;
    bool feedback = true;
    bool isAvailable = true;

    bool held = false;
    bool hovered = false;
    float swell = 1;
};

/// A button that switches between on and off. Toggles that share a `group` on one canvas are on one at a time.
class Toggle : public Button {
public:
    static void describe(Type<Toggle>& type);

    bool value() const { return on; }
    /// Raises no notice.
    void setValue(bool value);

    /// After the calls of `onChange`.
    Event<bool> changed;

private:
    void onCreate() override { setValue(on); }
    void validate() const override;
    void act() override;
    void show();

    Calls onChange;
    bool on = false;
    Ref<Object> onMark;  // active while it is on
    Ref<Object> offMark;
    std::string group;
};

}  // namespace qm
