#pragma once

#include "platform/widgets/screen_element.h"

namespace qm {

/// For a component that wants the notices of the control on its object.
class ControlListener {
public:
    virtual void onClick() {}
    virtual void onPress(bool isPressed) {}
    /// The mouse came over it, or left.
    virtual void onHover(bool isOver) {}
    /// It gained or lost the selection: by a press, or as the focus of keys and pads.
    virtual void onSelect(bool isSelected) {}

protected:
    ~ControlListener() = default;
};

/// A rectangle that takes the pointer, and the base of every control. By itself it shields what lies behind it, as
/// the backdrop of a popup must. While it is disabled the pointer goes through, and it looks the same.
///
/// Without a `size` it is as large as the widget on its object.
class HitArea : public ScreenElement {
public:
    static void describe(Type<HitArea>& type);

    void setSize(Vec2 size) { givenSize = size; }
    Rect localRect() const override;
    bool contains(Vec2 canvasPoint) const;
    /// Whether a tap on its middle would land on it: it is visible, and no other hit area is in the way.
    bool isReachable() const;

    /// Does what a tap on it does, wherever it is.
    virtual void click();

    // What pointers and the focus tell it. Points are on the canvas.

    virtual void press(Vec2 point);
    virtual void drag(Vec2 point) {}
    /// A click follows when the pointer lifted inside.
    virtual void release();
    virtual void hover(bool isOver);
    virtual void select(bool isSelected);

    virtual bool takesFocus() const { return false; }
    /// The confirm key was pressed while it had the focus.
    virtual void confirm() { click(); }
    /// Offers it a direction key while it has the focus; false lets the focus move on.
    virtual bool step(Vec2 direction) { return false; }
    /// Whether it follows a drag itself; otherwise a list around it takes the drag over.
    virtual bool followsDrags() const { return false; }

private:
    Vec2 givenSize{0};
};

}  // namespace qm
