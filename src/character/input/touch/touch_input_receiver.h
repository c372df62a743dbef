#pragma once

#include <vector>

#include "platform/input/gestures.h"

namespace qm {

class Joystick;
class TouchBindings;

/// Passes on the gestures that began outside the reserved areas and the corner around the joystick.
class TouchInputReceiver : public Component {
public:
    static void describe(Type<TouchInputReceiver>& type);

    void SubscribeEvents();
    void UnsubscribeEvents();
    bool IsTouchReservedArea(Vec2 touchPosition) const;
    /// Whether a touch that began at the same place was accepted and has not ended.
    bool ifGestureExists(const Gesture& gesture) const;

private:
    using Binding = void (TouchBindings::*)(const Gesture&);

    void onCreate() override;
    void onEnable() override { SubscribeEvents(); }
    void onDisable() override { UnsubscribeEvents(); }

    bool rejects(Vec2 position) const { return checkReservedAreas && IsTouchReservedArea(position); }
    void begin(const Gesture& gesture, Binding binding);
    void carryOn(const Gesture& gesture, Binding binding);
    void end(const Gesture& gesture, Binding binding);

    Ref<TouchBindings> touchBindings;
    Ref<Joystick> joystick;
    bool checkReservedAreas = true;
    bool swipeWithFirstFingerOnly = false;
    bool simpleTouchEnabled = true;
    bool swipeEnabled = false;
    bool singleTapEnabled = true;
    bool doubleTapEnabled = true;
    bool isSwipeAroundJoystickLimited = true;
    float horizontalSwipeLimit = 0.36f;  // of the screen's width
    float verticalSwipeLimit = 0.54f;

    Ref<Gestures> recogniser;
    std::vector<Gesture> gestures;
    float horizontalLimitPixels = 0;
    float verticalLimitPixels = 0;
};

}  // namespace qm
