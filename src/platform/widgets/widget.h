#pragma once

#include "platform/widgets/screen_element.h"

namespace qm {

/// A point of a rectangle.
enum class Side { center, left, right, top, bottom, topLeft, topRight, bottomLeft, bottomRight };

/// From (-1, -1) for the bottom-left corner to (1, 1) for the top-right.
Vec2 directionOf(Side side);

/// The axes on which a widget takes its size from its frame.
enum class Stretch { none, horizontal, vertical, both };

/// A rectangle with a colour. By itself it draws nothing, and serves to fade a group or to anchor things to.
class Widget : public ScreenElement {
public:
    static void describe(Type<Widget>& type);

    /// What an object anchors and stretches to, in its parent's space: the nearest widget with a size above it, else
    /// the screen. Objects in between count as standing at their origin, so a sliding panel takes its content along.
    static Rect frameOf(const Object& object);

    /// The authored size; on an axis where that is 0, the natural one.
    Vec2 size() const;
    void setSize(Vec2 size) { givenSize = size; }

    /// The alpha also fades everything below its object.
    Color color() const { return tint; }
    void setColor(Color color) { tint = color; }
    float alpha() const { return tint.a; }
    void setAlpha(float alpha) { tint.a = alpha; }

    /// Added to the depth of what is above it. Greater depths are in front; within one, later objects are.
    int depth() const { return ownDepth; }
    void setDepth(int depth) { ownDepth = depth; }

    Rect localRect() const override;
    void bequeath(Inheritance& inheritance) const override;

protected:
    virtual Vec2 naturalSize() const { return Vec2(0); }
    /// Authored or stretched; 0 on an axis that is neither.
    Vec2 assignedSize() const;

private:
    Vec2 givenSize{0};
    Side pivot = Side::center;  // the point of it that lies on the object's origin
    Stretch stretch = Stretch::none;
    Vec2 margin{0};  // kept free on each side when stretching
    Color tint;
    int ownDepth = 0;
};

/// A widget that groups a part of a screen, and can clip it.
class Panel : public Widget {
public:
    static void describe(Type<Panel>& type);

    /// Whether keys and pads can move the focus to the controls below it. A HUD in play says no.
    void setNavigable(bool on) { navigable = on; }

    void bequeath(Inheritance& inheritance) const override;

private:
    bool clip = false;
    bool navigable = true;
};

}  // namespace qm
