/*
 * Filters the gestures of the shared recogniser before they reach TouchBindings. A touch or swipe
 * is judged once, where it starts: begin() records an accepted one, carryOn() passes on only
 * recorded ones, and end() removes the record. The start position is what ties the three together.
 * Taps are not recorded and are judged on their own. onCreate must run before SubscribeEvents,
 * which uses the recogniser that it finds.
 */
#include "character/input/touch/touch_input_receiver.h"

#include <algorithm>

#include "character/input/touch/touch_bindings.h"
#include "platform/input/input.h"
#include "platform/input/joystick.h"
#include "platform/scene/singleton.h"

namespace qm {
namespace {

/// From an origin at the top-left corner to one at the bottom-left.
Rect flipped(Rect area) {
    // Measures from the other edge to the area's far side: on a screen 1000 high, an area at y 100
    // with height 200 moves to y 700.
    return {area.x, input().screen().size().y - area.y - area.height, area.width, area.height};
}

}  // namespace

void TouchInputReceiver::describe(Type<TouchInputReceiver>& type) {
    using Self = TouchInputReceiver;
    type.field("touchBindings", &Self::touchBindings)
        .field("joystick", &Self::joystick)
        .field("checkReservedAreas", &Self::checkReservedAreas)
        .field("swipeWithFirstFingerOnly", &Self::swipeWithFirstFingerOnly)
        .field("simpleTouchEnabled", &Self::simpleTouchEnabled)
        .field("swipeEnabled", &Self::swipeEnabled)
        .field("singleTapEnabled", &Self::singleTapEnabled)
        .field("doubleTapEnabled", &Self::doubleTapEnabled)
        .field("isSwipeAroundJoystickLimited", &Self::isSwipeAroundJoystickLimited)
        .field("horizontalSwipeLimit", &Self::horizontalSwipeLimit)
        .field("verticalSwipeLimit", &Self::verticalSwipeLimit);
}

void TouchInputReceiver::onCreate() {
    // Computed once, so a later change of the screen size does not move the limits. A width of
    // 1000 at 0.36 gives 360 pixels.
    horizontalLimitPixels = input().screen().size().x * horizontalSwipeLimit;
    verticalLimitPixels = input().screen().size().y * verticalSwipeLimit;
    recogniser = findOrCreateSingleton<Gestures>(Gestures::OBJECT_NAME);
    // The joystick is optional. Its events are tied to creation, not to enabling, and
    // UnsubscribeEvents does not touch them.
    if (!joystick) return;
    joystick->moveStart.subscribe(this, [this](const JoystickMove& move) { touchBindings->joystickMoveStart(move); });
    joystick->move.subscribe(this, [this](const JoystickMove& move) { touchBindings->joystickMoveStay(move); });
    joystick->moveEnd.subscribe(this, [this](const JoystickMove& move) { touchBindings->joystickMoveEnd(move); });
}

void TouchInputReceiver::SubscribeEvents() {
    Gestures& on = *recogniser;
    if (swipeEnabled) {
        on.swipeStart.subscribe(this, [this](const Gesture& gesture) {
            // Testing the finger at the start is enough, because the later steps ignore a swipe
            // that was never recorded.
            if (!swipeWithFirstFingerOnly || gesture.fingerIndex == 0) begin(gesture, &TouchBindings::swipeDown);
        });
        on.swipe.subscribe(this, [this](const Gesture& gesture) { carryOn(gesture, &TouchBindings::swipeStay); });
        on.swipeEnd.subscribe(this, [this](const Gesture& gesture) { end(gesture, &TouchBindings::swipeUp); });
    }
    if (simpleTouchEnabled) {
        on.touchStart.subscribe(this, [this](const Gesture& gesture) { begin(gesture, &TouchBindings::touchDown); });
        on.touchHeld.subscribe(this, [this](const Gesture& gesture) { carryOn(gesture, &TouchBindings::touchStay); });
        on.touchEnd.subscribe(this, [this](const Gesture& gesture) { end(gesture, &TouchBindings::touchUp); });
    }
    if (singleTapEnabled) {
        on.tap.subscribe(this, [this](const Gesture& gesture) {
            // A tap is tested at its current position, whereas begin() tests where the gesture
            // started.
            if (!rejects(gesture.position)) touchBindings->singleTap(gesture);
        });
    }
    if (doubleTapEnabled) {
        on.doubleTap.subscribe(this, [this](const Gesture& gesture) {
            if (!rejects(gesture.position)) touchBindings->doubleTap(gesture);
        });
    }
}

void TouchInputReceiver::UnsubscribeEvents() {
    if (!recogniser) return;
    Gestures& on = *recogniser;
    // Covers all eight events whatever the flags say, so a flag switched off while subscribed
    // leaves no handler behind.
    for (auto* notice : {&on.swipeStart, &on.swipe, &on.swipeEnd, &on.touchStart, &on.touchHeld, &on.touchEnd, &on.tap,
                         &on.doubleTap}) {
        notice->unsubscribe(this);
    }
}

bool TouchInputReceiver::IsTouchReservedArea(Vec2 touchPosition) const {
    const auto covers = [&](Rect area) { return area.contains(touchPosition); };
    // Screen areas and the joystick corner are compared as they are, with the origin at the bottom
    // left. GUI areas are flipped first, and virtual ones are converted to pixels before that.
    return std::ranges::any_of(recogniser->reservedScreenAreas, covers) ||
           (isSwipeAroundJoystickLimited && covers({0, 0, horizontalLimitPixels, verticalLimitPixels})) ||
           std::ranges::any_of(recogniser->reservedGuiAreas, covers, flipped) ||
           std::ranges::any_of(recogniser->reservedVirtualAreas, covers,
                               [](Rect area) { return flipped(Gestures::virtualToPixels(area)); });
}

bool TouchInputReceiver::ifGestureExists(const Gesture& gesture) const {
    // Compares positions exactly, so the recogniser must report an unchanged startPosition
    // throughout a gesture.
    return std::ranges::count(gestures, gesture.startPosition, &Gesture::startPosition) > 0;
}

void TouchInputReceiver::begin(const Gesture& gesture, Binding binding) {
    // A gesture rejected here stays ignored even if the finger later leaves the reserved area; an
    // accepted one may move into it.
    if (rejects(gesture.startPosition)) return;
    gestures.push_back(gesture);
    (*touchBindings.*binding)(gesture);
}

void TouchInputReceiver::carryOn(const Gesture& gesture, Binding binding) {
    if (ifGestureExists(gesture)) (*touchBindings.*binding)(gesture);
}

void TouchInputReceiver::end(const Gesture& gesture, Binding binding) {
    const auto tracked = std::ranges::find(gestures, gesture.startPosition, &Gesture::startPosition);
    // Also reached by gestures that begin() turned down, whose end must not arrive without a
    // start.
    if (tracked == gestures.end()) return;
    // Removes a single record. If a touch and a swipe were both recorded from the same start, the
    // other record remains for its own end.
    gestures.erase(tracked);
    (*touchBindings.*binding)(gesture);
}

}  // namespace qm
