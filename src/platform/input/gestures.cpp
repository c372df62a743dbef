/*
 * Turns each frame's touches into events by keeping one `Track` per unclaimed finger from landing
 * to lifting. A touch becomes a swipe once it strays far enough and stays one; otherwise a short
 * touch ends as a tap. `lastTap` carries over between touches to pair up double taps.
 */
#include "platform/input/gestures.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

constexpr double LONGEST_TAP = 0.35;  // real seconds
constexpr double DOUBLE_TAP_WINDOW = 0.3;
constexpr float SWIPE_DISTANCE = 16;  // units of the virtual screen
constexpr float DOUBLE_TAP_DISTANCE = 64;

// Units scale with the screen: at a height of 1440 pixels, 16 units are 32 pixels.
bool within(Vec2 a, Vec2 b, float units) {
    return glm::distance(a, b) <= units * input().screen().pixelsPerUnit();
}

}  // namespace

void Gestures::describe(Type<Gestures>& type) {
    type.field("reservedScreenAreas", &Gestures::reservedScreenAreas)
        .field("reservedGuiAreas", &Gestures::reservedGuiAreas)
        .field("reservedVirtualAreas", &Gestures::reservedVirtualAreas)
        .stepOrder(-100);  // after the joystick has claimed its finger, and before those who act on input
}

Rect Gestures::virtualToPixels(Rect area) {
    const float scale = input().screen().pixelsPerUnit();
    return {area.x * scale, area.y * scale, area.width * scale, area.height * scale};
}

void Gestures::onFrame() {
    for (const Touch& touch : input().touches()) follow(touch);
}

void Gestures::follow(const Touch& touch) {
    const Gesture gesture{touch.finger, touch.start, touch.position, touch.delta};
    if (touch.began) {
        // Finger numbers are reused, so a leftover track must not be taken for the new touch.
        std::erase_if(tracks, [&](const Track& stale) { return stale.finger == touch.finger; });
        if (touch.claimed) return;
        tracks.push_back({touch.finger, Time::real()});
        touchStart({touch.finger, touch.start, touch.start});
    }
    const auto track = std::ranges::find(tracks, touch.finger, &Track::finger);
    if (track == tracks.end()) return;

    if (!touch.ended) touchHeld(gesture);
    if (track->swiping) {
        if (!touch.ended) swipe(gesture);
    } else if (!within(touch.start, touch.position, SWIPE_DISTANCE)) {
        track->swiping = true;
        swipeStart(gesture);
    }
    if (!touch.ended) return;

    // Copied because the erase destroys the track. A cancelled touch still gets `swipeEnd` and
    // `touchEnd`, but never a tap.
    const Track finished = *track;
    tracks.erase(track);
    if (finished.swiping) {
        swipeEnd(gesture);
    } else if (!touch.cancelled && Time::real() - finished.landedAt <= LONGEST_TAP) {
        finishTap(gesture);
    }
    touchEnd(gesture);
}

void Gestures::finishTap(const Gesture& gesture) {
    if (lastTap && Time::real() - lastTap->time <= DOUBLE_TAP_WINDOW &&
        within(lastTap->position, gesture.position, DOUBLE_TAP_DISTANCE)) {
        // Forgotten so that a third quick tap starts a new pair. The first tap has already been
        // reported as `tap`.
        lastTap.reset();
        doubleTap(gesture);
    } else {
        lastTap = Tap{gesture.position, Time::real()};
        tap(gesture);
    }
}

}  // namespace qm
