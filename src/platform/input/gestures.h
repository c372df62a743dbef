#pragma once

#include <optional>
#include <vector>

#include "platform/scene/event.h"

namespace qm {

struct Touch;

/// What a finger is doing, in pixels from the bottom-left corner.
struct Gesture {
    int fingerIndex = 0;
    Vec2 startPosition{};
    Vec2 position{};
    Vec2 deltaPosition{};  ///< since the previous notice of this kind
};

/// Recognises touches, taps and swipes of the fingers that no control has claimed, and keeps the lists of screen areas
/// that its listeners may want to leave alone.
class Gestures : public Component {
public:
    /// The name of the scene object that carries it.
    static constexpr const char* OBJECT_NAME = "Gestures";

    static void describe(Type<Gestures>& type);

    Event<const Gesture&> touchStart, touchHeld, touchEnd;
    /// The second of two quick taps in one place is a `doubleTap` and no `tap`.
    Event<const Gesture&> tap, doubleTap;
    Event<const Gesture&> swipeStart, swipe, swipeEnd;

    std::vector<Rect> reservedScreenAreas;   ///< pixels from the bottom-left corner
    std::vector<Rect> reservedGuiAreas;      ///< pixels from the top-left corner
    std::vector<Rect> reservedVirtualAreas;  ///< units of the virtual screen, from the top-left corner

    static Rect virtualToPixels(Rect area);

private:
    struct Track {
        int finger;
        double landedAt;
        bool swiping = false;
    };
    struct Tap {
        Vec2 position;
        double time;
    };

    void onFrame() override;
    void follow(const Touch& touch);
    void finishTap(const Gesture& gesture);

    std::vector<Track> tracks;
    std::optional<Tap> lastTap;
};

}  // namespace qm
