#pragma once

#include "platform/sequencer/motion_events.h"
#include "world/interactions/events/interaction_event.h"
#include "world/interactions/interaction_controller.h"

// The events that work out where the dog and the camera should go, by moving points that other events lead to.
namespace qm {

class InteractionHub;

/// Shifts a point so that a dog standing on it has its paws, mouth or grip where the point was.
class CorrectCatInteractionPoint : public SequenceEvent {
public:
    static void describe(Type<CorrectCatInteractionPoint>& type);

    void fire() override;

private:
    Ref<Object> handleOn(const InteractionStats& stats) const;

    Ref<InteractionHub> hub;
    int goToPointIndex = -1;
    int goFromPointIndex = -1;
    Ref<Object> gotoPoint;
    Ref<Object> goFromPoint;  // gives the rotation
    InteractionController::InteractionType interactionType = InteractionController::InteractionType::start;
};

/// Puts a point a little behind another, facing the same way.
class CorrectEndPoint : public SequenceEvent {
public:
    static void describe(Type<CorrectEndPoint>& type);

    void fire() override;

private:
    Ref<InteractionHub> hub;
    int goToPointIndex = -1;
    int goFromPointIndex = -1;
    float distanceFromPoint = -0.4f;
    Ref<Object> goToPoint;
    Ref<Object> goFromPoint;
};

/// Puts a point where the dog's handle is, turned towards something.
class SetRotateToPoint : public InteractionEvent {
public:
    static void describe(Type<SetRotateToPoint>& type);

    void fire() override;

private:
    Ref<InteractionHub> hub;
    int pointToSetIndex = 0;
    int rotateTowardsIndex = 0;
    int customHandlerIndex = -1;
    Ref<Object> pointToSet;
    Ref<Object> rotateTowards;
    Ref<Object> customHandler;  // in place of the spot's `playerHandle`
    bool shouldRotate = true;
    bool rotateXAxis = false;
};

/// Keeps a point on the player's camera while it lasts, so that a cut-scene can glide back to it.
class MatchFinalCameraPointWithActiveCamera : public SequenceEvent {
public:
    static void describe(Type<MatchFinalCameraPointWithActiveCamera>& type);

    void fire() override;
    void end() override;

private:
    Ref<InteractionHub> hub;
    int finalCameraPointIndex = -1;
    Ref<Object> finalCameraPoint;
    Ref<Object> defaultParent;
};

/// Moves and turns onto a point of the hub.
class MatchObjectExtended : public MatchObject {
public:
    static void describe(Type<MatchObjectExtended>& type);

    void fire() override;

private:
    Ref<InteractionHub> hub;
    int matchObjectIndex = -1;
};

}  // namespace qm
