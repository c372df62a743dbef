#pragma once

#include "platform/widgets/screen_element.h"

namespace qm {

/// The root of a screen; leave its object at the origin. It is 720 units high and as wide as the window's shape makes
/// it: 960 at 4:3, 1280 at 16:9, 1680 at 21:9. A narrower window keeps the 960 and gains height.
class Canvas : public ScreenElement {
public:
    static constexpr Vec2 SMALLEST{960, 720};

    /// The whole window.
    static Rect area();
    static float pixelsPerUnit();
    /// Pixels count from the bottom-left corner of the window.
    static Vec2 toPixels(Vec2 canvasPoint);
    static Vec2 fromPixels(Vec2 pixels);

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace qm
