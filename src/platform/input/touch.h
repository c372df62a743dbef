#pragma once

#include "platform/core/math.h"

namespace qm {

/// One finger, or the mouse with a button held, in one frame. Positions are pixels from the bottom-left corner.
struct Touch {
    int finger = 0;  ///< the lowest number that was free when it landed; the mouse is 0
    Vec2 start{};
    Vec2 position{};
    Vec2 delta{};            ///< movement since the previous frame
    bool began = false;      ///< landed in this frame; a quick tap may also have ended in it
    bool ended = false;      ///< lifted in this frame, its last
    bool cancelled = false;  ///< ended because the window lost it, so it must not count as a tap or click
    bool claimed = false;    ///< a control has taken it (`Input::claim`), so it makes no gestures
};

}  // namespace qm
