/*
 * Moves and turns points in the scene when a cut-scene event fires, for other events to use. Each
 * event first lets the hub supply its objects by index and then works with its fields, so those
 * lookups have to stay at the top of `fire()`. The camera point is only borrowed: it goes back to
 * its former parent when its event ends.
 */
#include "world/interactions/events/placing_events.h"

#include "character/camera/camera_controller.h"
#include "character/movement/movement_controller.h"
#include "platform/scene/type.h"
#include "world/interactions/interaction.h"
#include "world/interactions/interaction_hub.h"
#include "world/interactions/interaction_stats.h"

namespace qm {

void CorrectCatInteractionPoint::describe(Type<CorrectCatInteractionPoint>& type) {
    type.inherit<SequenceEvent>()
        .field("hub", &CorrectCatInteractionPoint::hub)
        .field("goToPointIndex", &CorrectCatInteractionPoint::goToPointIndex)
        .field("goFromPointIndex", &CorrectCatInteractionPoint::goFromPointIndex)
        .field("gotoPoint", &CorrectCatInteractionPoint::gotoPoint)
        .field("goFromPoint", &CorrectCatInteractionPoint::goFromPoint)
        .field("interactionType", &CorrectCatInteractionPoint::interactionType);
}

// Picks the part of the dog that has to meet the point. Types other than these three have none,
// and `fire()` then leaves the point as it is; that includes `start`, the default.
Ref<Object> CorrectCatInteractionPoint::handleOn(const InteractionStats& stats) const {
    using enum InteractionController::InteractionType;
    switch (interactionType) {
        case scratch: return stats.interaractionScratchHandle;
        case eat: return stats.interaractionEatHandle;
        case climb: return stats.climbCentralPoint;
        default: return {};
    }
}

void CorrectCatInteractionPoint::fire() {
    InteractionHub::take(hub, goToPointIndex, gotoPoint);
    InteractionHub::take(hub, goFromPointIndex, goFromPoint);
    const Ref<InteractionController> controller = InteractionController::Instance();
    const Ref<InteractionStats> dog = controller ? controller->InteractionStats() : nullptr;
    const Ref<Object> handle = dog ? handleOn(*dog) : nullptr;
    if (!handle || !gotoPoint) return;
    if (goFromPoint) gotoPoint->setRotation(goFromPoint->rotation());
    // Takes the handle's offset from the dog off the point, in world axes. With the point at x 5,
    // the dog at 1 and its handle at 1.5, the point goes to 4.5; a dog standing there, facing as
    // it does now, has the handle at 5.
    gotoPoint->setPosition(gotoPoint->position() - handle->position() + dog->object().position());
}

void CorrectEndPoint::describe(Type<CorrectEndPoint>& type) {
    type.inherit<SequenceEvent>()
        .field("hub", &CorrectEndPoint::hub)
        .field("goToPointIndex", &CorrectEndPoint::goToPointIndex)
        .field("goFromPointIndex", &CorrectEndPoint::goFromPointIndex)
        .field("distanceFromPoint", &CorrectEndPoint::distanceFromPoint)
        .field("goToPoint", &CorrectEndPoint::goToPoint)
        .field("goFromPoint", &CorrectEndPoint::goFromPoint);
}

void CorrectEndPoint::fire() {
    InteractionHub::take(hub, goToPointIndex, goToPoint);
    InteractionHub::take(hub, goFromPointIndex, goFromPoint);
    if (!goToPoint || !goFromPoint) return;
    // A negative distance lies behind the source: with the default -0.4, a source at the origin
    // whose forward is (0, 0, 1) puts the point at (0, 0, -0.4).
    goToPoint->setPose(goFromPoint->position() + goFromPoint->forward() * distanceFromPoint, goFromPoint->rotation());
}

void SetRotateToPoint::describe(Type<SetRotateToPoint>& type) {
    type.inherit<InteractionEvent>()
        .field("hub", &SetRotateToPoint::hub)
        .field("pointToSetIndex", &SetRotateToPoint::pointToSetIndex)
        .field("rotateTowardsIndex", &SetRotateToPoint::rotateTowardsIndex)
        .field("customHandlerIndex", &SetRotateToPoint::customHandlerIndex)
        .field("pointToSet", &SetRotateToPoint::pointToSet)
        .field("rotateTowards", &SetRotateToPoint::rotateTowards)
        .field("customHandler", &SetRotateToPoint::customHandler)
        .field("shouldRotate", &SetRotateToPoint::shouldRotate)
        .field("rotateXAxis", &SetRotateToPoint::rotateXAxis);
}

void SetRotateToPoint::fire() {
    InteractionHub::take(hub, pointToSetIndex, pointToSet);
    InteractionHub::take(hub, rotateTowardsIndex, rotateTowards);
    InteractionHub::take(hub, customHandlerIndex, customHandler);
    if (!pointToSet) return;
    // A custom handler wins. With no spot either, `source` stays empty, so `playerHandle` is not
    // read through an empty reference; the point then keeps its position but can still be turned.
    const Ref<Object> source = customHandler || !spot() ? customHandler : spot()->playerHandle;
    if (source) pointToSet->setPosition(source->position());
    if (!shouldRotate || !rotateTowards) return;
    Vec3 target = rotateTowards->position();
    // Levels the target with the point, which has already been moved, so the look has no tilt. A
    // point at height 1 and a target at height 3 give a look at height 1.
    if (!rotateXAxis) target.y = pointToSet->position().y;
    pointToSet->lookAt(target);
}

void MatchFinalCameraPointWithActiveCamera::describe(Type<MatchFinalCameraPointWithActiveCamera>& type) {
    type.inherit<SequenceEvent>()
        .field("hub", &MatchFinalCameraPointWithActiveCamera::hub)
        .field("finalCameraPointIndex", &MatchFinalCameraPointWithActiveCamera::finalCameraPointIndex)
        .field("finalCameraPoint", &MatchFinalCameraPointWithActiveCamera::finalCameraPoint);
}

void MatchFinalCameraPointWithActiveCamera::fire() {
    InteractionHub::take(hub, finalCameraPointIndex, finalCameraPoint);
    if (!finalCameraPoint) return;
    // Remembered before the controller checks, because `end()` sets this parent even when one of
    // them made `fire()` return early.
    defaultParent = finalCameraPoint->parent();
    const Ref<InteractionController> controller = InteractionController::Instance();
    if (!controller || !controller->moveController || !controller->moveController->camController) return;
    finalCameraPoint->setParent(controller->moveController->camController->getActiveCameraTransform());
    // Zero offset and no rotation in the camera's space put the point exactly on it, while its own
    // scale is kept.
    finalCameraPoint->setLocalPose(Vec3(0), NO_ROTATION, finalCameraPoint->localScale());
}

void MatchFinalCameraPointWithActiveCamera::end() {
    if (finalCameraPoint) finalCameraPoint->setParent(defaultParent);
}

void MatchObjectExtended::describe(Type<MatchObjectExtended>& type) {
    type.inherit<MatchObject>()
        .field("hub", &MatchObjectExtended::hub)
        .field("matchObjectIndex", &MatchObjectExtended::matchObjectIndex);
}

void MatchObjectExtended::fire() {
    // Fills the inherited field before the base class fires, so that the match is made with the
    // hub's point.
    InteractionHub::take(hub, matchObjectIndex, objectToMatch);
    MatchObject::fire();
}

}  // namespace qm
