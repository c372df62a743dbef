/*
 * Moves, turns, scales and aims objects while an event lasts. `MotionEvent::fire` records the
 * start, `process` turns the elapsed time into a share of the way, and the subclass's `pose`
 * places the object for that share. Poses are computed from the recorded start, not from the
 * object's current pose, so they do not depend on how many frames came before. `AimObject` works
 * apart from this: its `process` only notes the time, and the turning follows in the late frame.
 */
#include "platform/sequencer/motion_events.h"

#include <algorithm>

#include "platform/scene/type.h"

namespace qm {
namespace {

float eased(MotionEvent::Ease ease, float share) {
    switch (ease) {
        case MotionEvent::Ease::smooth: return glm::smoothstep(0.0f, 1.0f, share);
        // At share 0.5, `in` has covered 0.25 of the way and `out` 0.75.
        case MotionEvent::Ease::in: return share * share;
        case MotionEvent::Ease::out: return share * (2 - share);
        case MotionEvent::Ease::linear: break;
    }
    return share;
}

Vec3 arc(float height, float share) {
    // A parabola that is 0 at both ends and reaches `height` at share 0.5, where 4 * 0.5 * 0.5 is
    // 1.
    return UP * (4 * height * share * (1 - share));
}

/// A smooth line through at least two points, which runs straight and evenly when there are only two.
Vec3 alongSpline(const std::vector<Vec3>& points, float share) {
    const int spans = static_cast<int>(points.size()) - 1;
    // Share 1 would land one past the last span; the clamp keeps it in that span with `t` at 1.
    // With four points, share 0.5 is 1.5 spans: span 1, `t` 0.5.
    const int span = std::clamp(floorToInt(share * static_cast<float>(spans)), 0, spans - 1);
    const float t = share * static_cast<float>(spans) - static_cast<float>(span);
    const Vec3 from = points[span];
    const Vec3 to = points[span + 1];
    // An inner point takes half the line between its neighbours as its tangent, the same from both
    // sides, so the direction does not jump there. The outer ends have one neighbour and use the
    // span itself.
    const Vec3 leaving = span > 0 ? (to - points[span - 1]) / 2.0f : to - from;
    const Vec3 arriving = span + 1 < spans ? (points[span + 2] - from) / 2.0f : to - from;
    // A cubic Hermite curve: `from` at `t` 0, `to` at `t` 1. With both tangents equal to `to -
    // from` it reduces to a plain linear blend.
    return glm::mix(from, to, t * t * (3 - 2 * t)) + (leaving * (1 - t) - arriving * t) * (t * (1 - t));
}

}  // namespace

void MotionEvent::describe(Type<MotionEvent>& type) {
    type.inherit<SequenceEvent>().field("ease", &MotionEvent::ease).field("curve", &MotionEvent::curve);
}

void MotionEvent::fire() {
    const Ref<Object> target = affectedObject();
    if (!target) return;
    startPosition = target->localPosition();
    startRotation = target->localRotation();
    startScale = target->localScale();
}

void MotionEvent::process(float elapsed) {
    const float share = progress(elapsed);
    // A curve's values are not clamped, so a key above 1 carries the object past its goal.
    if (const Ref<Object> target = affectedObject()) pose(*target, curve ? curve->at(share) : eased(ease, share));
}

void MotionEvent::undo() {
    if (const Ref<Object> target = affectedObject()) target->setLocalPose(startPosition, startRotation, startScale);
}

void MoveObject::describe(Type<MoveObject>& type) {
    type.inherit<MotionEvent>().field("path", &MoveObject::path).field("hop", &MoveObject::hop);
}

void MoveObject::pose(Object& target, float share) {
    std::vector<Vec3> points{startPosition};
    points.insert(points.end(), path.begin(), path.end());
    // `alongSpline` needs two points, so an empty path skips it and leaves a hop on the spot.
    target.setLocalPosition((path.empty() ? startPosition : alongSpline(points, share)) + arc(hop, share));
}

void TurnObject::describe(Type<TurnObject>& type) {
    type.inherit<MotionEvent>().field("to", &TurnObject::to).field("by", &TurnObject::by);
}

void TurnObject::pose(Object& target, float share) {
    // The angles are scaled before they become a rotation, so two whole turns are one turn at
    // share 0.5. A slerp between the end rotations would show no movement.
    target.setLocalRotation(slerp(startRotation, to.value_or(startRotation), share) * fromEuler(by * share));
}

void ScaleObject::describe(Type<ScaleObject>& type) {
    type.inherit<MotionEvent>().field("to", &ScaleObject::to);
}

void ScaleObject::pose(Object& target, float share) {
    target.setLocalScale(glm::mix(startScale, to, share));
}

void MatchObject::describe(Type<MatchObject>& type) {
    type.inherit<MotionEvent>().field("objectToMatch", &MatchObject::objectToMatch).field("hop", &MatchObject::hop);
}

void MatchObject::fire() {
    MotionEvent::fire();
    if (const Ref<Object> target = affectedObject()) {
        // Kept in world space, because the two objects may have different parents; the base has
        // saved the local pose for `undo`.
        sourcePosition = target->position();
        sourceRotation = target->rotation();
    }
}

void MatchObject::pose(Object& target, float share) {
    if (!objectToMatch) return;
    // The goal is read anew each time, so a moving object is followed.
    target.setPose(lerp(sourcePosition, objectToMatch->position(), share) + arc(hop, share),
                   slerp(sourceRotation, objectToMatch->rotation(), share));
}

void AimObject::describe(Type<AimObject>& type) {
    type.inherit<SequenceEvent>()
        .field("target", &AimObject::target)
        .field("offset", &AimObject::offset)
        .field("blendIn", &AimObject::blendIn);
}

void AimObject::fire() {
    if (affectedObject()) startRotation = affectedObject()->rotation();
}

void AimObject::process(float elapsed) {
    aimingFor = elapsed;
}

void AimObject::end() {
    // Must come before the reset: without a time in `aimingFor`, `aim` does nothing, and the final
    // pose would be missed.
    aim();
    aimingFor.reset();
}

// Late, when this frame's other events have moved the two.
void AimObject::onLateFrame() {
    aim();
}

void AimObject::aim() {
    const Ref<Object> eye = affectedObject();
    if (!aimingFor || !eye || !target) return;
    const float elapsed = *aimingFor;
    const Quat aimed = lookRotation(target->position() + offset - eye->position());
    // With `blendIn` 0 the test is never true, which keeps `smoothstep` from dividing by an empty
    // range.
    eye->setRotation(elapsed < blendIn ? slerp(startRotation, aimed, glm::smoothstep(0.0f, blendIn, elapsed)) : aimed);
}

}  // namespace qm
