/*
 * Turns the motions of a clip into a pose, with legs that follow their feet. `Rig::pose` first
 * applies the motions joint by joint, then `plant` works out where each foot belongs and `reach`
 * bends the leg to get there. Targets are in the figure's space, and `place` converts them to the
 * parent's. It reads the parent from the pose being built, so a leg has to be placed from the hip
 * down.
 */
#include "bake/models/rig.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace qm::modelling {
namespace {

/// Degrees that a hock leans for each leg length that its foot is behind the hip, or off the ground.
constexpr float HOCK_LEAN = 55;

/// The turn that points a bone another way while its hinge stays on the given axis.
Quat aim(Vec3 restDirection, Vec3 direction, Vec3 hinge) {
    // Squares the axis off against the bone to get three perpendicular directions. The bone must
    // have a length and not run along the axis, or `normalize` divides by zero.
    const auto basis = [](Vec3 along, Vec3 axis) {
        along = glm::normalize(along);
        axis = glm::normalize(axis - along * glm::dot(axis, along));
        return glm::mat3(axis, along, glm::cross(axis, along));
    };
    // The transpose undoes the rest basis, as it equals the inverse for perpendicular unit axes.
    return glm::quat_cast(basis(direction, hinge) * glm::transpose(basis(restDirection, {1, 0, 0})));
}

void place(const Figure& figure, Pose& pose, int joint, Vec3 position, Quat rotation) {
    const Mat4 parent = figure.matrixOf(figure.joints[size_t(joint)].parent, pose);
    pose[size_t(joint)].position = Vec3(glm::inverse(parent) * Vec4(position, 1));
    pose[size_t(joint)].rotation = glm::inverse(glm::normalize(glm::quat_cast(parent))) * rotation;
}

/// Bends the leg's two long bones until they end at `ankle`. Out of reach they stretch: a planted foot never slides.
void reach(const Figure& figure, Pose& pose, const Leg& leg, Vec3 ankle, Quat body) {
    const Vec3 upper = figure.positionOf(leg.lower) - figure.positionOf(leg.upper);
    const Vec3 lower = figure.positionOf(leg.hock >= 0 ? leg.hock : leg.foot) - figure.positionOf(leg.lower);
    const Vec3 hip(figure.matrixOf(leg.upper, pose)[3]);
    const float distance = std::max(glm::distance(hip, ankle), 1e-4f);
    // Bones of 0.4 and 0.4 with the ankle 1 away stretch by 1.25 to 0.5 each, and the leg is
    // straight. Within reach the factor stays 1.
    const float stretch = std::max(1.f, distance / (glm::length(upper) + glm::length(lower)));
    const float a = glm::length(upper) * stretch;
    const float b = glm::length(lower) * stretch;

    const Vec3 along = (ankle - hip) / distance;
    const Vec3 hinge = body * Vec3(1, 0, 0);
    const Vec3 out = glm::normalize(glm::cross(along, hinge)) * leg.knee;
    // How far along the line from hip to ankle the knee lies, by the law of cosines. Bones of 0.5
    // and a distance of 0.8 give 0.4, and the knee then stands out by 0.3. The clamp covers an
    // ankle too close for the bones.
    const float toKnee = std::clamp((a * a - b * b + distance * distance) / (2 * distance), -a, a);
    const Vec3 knee = hip + along * toKnee + out * std::sqrt(std::max(0.f, a * a - toKnee * toKnee));
    place(figure, pose, leg.upper, hip, aim(upper, knee - hip, hinge));
    place(figure, pose, leg.lower, knee, aim(lower, ankle - knee, hinge));
}

void plant(const Figure& figure, Pose& pose, const Leg& leg, const std::vector<Motion>& motions, float unit) {
    const Motion& step = motions[size_t(leg.foot)];
    const int trunk = figure.joints[size_t(leg.upper)].parent;
    // What the trunk has done since rest, as a move in the figure's space.
    const Mat4 trunkMove = figure.matrixOf(trunk, pose) * glm::inverse(figure.joints[size_t(trunk)].rest);
    const Quat body = glm::normalize(glm::quat_cast(trunkMove));
    const Quat carried = glm::slerp(NO_ROTATION, body, step.carried);

    const Vec3 grounded = figure.positionOf(leg.foot) + step.move * unit;
    const Vec3 foot = glm::mix(grounded, Vec3(trunkMove * Vec4(grounded, 1)), step.carried);
    if (leg.hock < 0) {
        reach(figure, pose, leg, foot, body);
    } else {
        // A foot 0.2 behind and 0.1 up gives 0.3, which leans the hock by 16.5 degrees. Lift
        // counts up to 0.35 only.
        const float trailing = std::clamp(step.move.y, 0.f, 0.35f) - step.move.z;
        const Quat lean = carried * fromEuler(motions[size_t(leg.hock)].turn + Vec3(trailing * HOCK_LEAN, 0, 0));
        // The hock is worked out upwards from the foot, so the foot's place stays fixed and the
        // two long bones make up the difference.
        const Vec3 ankle = foot + lean * (figure.positionOf(leg.hock) - figure.positionOf(leg.foot));
        reach(figure, pose, leg, ankle, body);
        place(figure, pose, leg.hock, ankle, lean);
    }
    place(figure, pose, leg.foot, foot, carried * fromEuler(step.turn));
}

}  // namespace

// Needs one motion for each joint of the figure, in the same order.
Pose Rig::pose(const Figure& figure, const std::vector<Motion>& motions) const {
    Pose result = figure.restPose();
    for (size_t i = 0; i < result.size(); ++i) {
        const Motion& motion = motions[i];
        // With a unit of 0.5 and a span of 1, a rise of 0.5 pitches by asin(0.25), about 14.5
        // degrees. The clamp keeps the angle under about 64 degrees.
        const float risen = glm::degrees(std::asin(std::clamp(motion.rise * unit / span, -0.9f, 0.9f)));
        result[i].position += result[i].rotation * motion.move * unit;
        result[i].rotation *= fromEuler(motion.turn - Vec3(risen, 0, 0));
        result[i].scale += motion.grow;
    }
    // Comes last, as the legs hang from the trunk's finished pose. It overwrites the turns given
    // to the upper and lower joints.
    for (const Leg& leg : legs) plant(figure, result, leg, motions, unit);
    return result;
}

}  // namespace qm::modelling
