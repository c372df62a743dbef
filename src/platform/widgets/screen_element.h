#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace qm {

class Brush;

/// What an object on a canvas has from itself and the objects above it.
struct Inheritance {
    /// Below this alpha a thing counts as not there.
    static constexpr float FAINTEST = 0.05f;

    float alpha = 1;
    int depth = 0;
    std::optional<Rect> clip;  ///< in canvas units
    bool navigable = true;
    // These two are only for the eye: how a button answers the pointer.
    Mat4 distortion{1};
    float brightness = 1;

    static Inheritance of(const Object& object);
};

/// The base of the components that make up a screen. They work while they are enabled and below a `Canvas`.
///
/// Their objects' positions are canvas units from the middle of the screen, y up.
class ScreenElement : public Component {
public:
    /// Places its object or that one's children. Runs in every frame, parents first.
    virtual void arrange() {}
    /// Adds its share to what its object and those below have.
    virtual void bequeath(Inheritance& inheritance) const {}
    virtual void draw(Brush& brush) {}

    /// What it covers, around its object's origin.
    virtual Rect localRect() const { return {}; }
    /// The box around that on the canvas.
    Rect canvasRect() const;
    /// The same in pixels from the bottom-left corner of the window, as touches are measured.
    Rect screenRect() const;
    /// Whether a player could see some of it: enabled, not faded out, not scaled away, on screen and not clipped off.
    /// It may still lie behind something.
    bool isVisible() const;

protected:
    /// A point of the canvas in its object's space; none while the object is scaled to nothing.
    std::optional<Vec2> toLocal(Vec2 canvasPoint) const;
};

/// What two rectangles share; without width or height when they are apart.
Rect overlap(const Rect& a, const Rect& b);

}  // namespace qm
