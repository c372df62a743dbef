/*
 * Looks up, adds and scales a figure's joints, and converts between their rest matrices in the
 * model's space and poses relative to the parent.
 */
#include "bake/models/figure.h"

#include <glm/gtc/quaternion.hpp>

namespace qm::modelling {

Mat4 JointPose::matrix() const {
    return composeMatrix(position, rotation, scale);
}

int Figure::find(const std::string& name) const {
    const auto found = std::ranges::find(joints, name, &Joint::name);
    return found == joints.end() ? -1 : int(found - joints.begin());
}

int Figure::addJoint(const std::string& name, int parent, const Mat4& rest) {
    joints.push_back({name, parent, rest});
    return int(joints.size()) - 1;
}

void Figure::resize(float factor) {
    sculpt.transform(placement(Vec3(0), Vec3(0), Vec3(factor)));
    for (Joint& joint : joints) {
        // This scales the translation and leaves the axes at unit length, since restPose() reads a
        // rotation from them and quat_cast needs a matrix without scale.
        joint.rest[3] *= Vec4(Vec3(factor), 1);
        joint.size *= factor;
    }
}

Pose Figure::restPose() const {
    Pose pose;
    for (const Joint& joint : joints) {
        // Taking out the parent's rest leaves the joint's place within it, which matrixOf()
        // multiplies back up the chain.
        const Mat4 local = joint.parent < 0 ? joint.rest : glm::inverse(joints[size_t(joint.parent)].rest) * joint.rest;
        pose.push_back({.position = Vec3(local[3]), .rotation = glm::quat_cast(local)});
    }
    return pose;
}

Mat4 Figure::matrixOf(int joint, const Pose& pose) const {
    return joint < 0 ? Mat4(1) : matrixOf(joints[size_t(joint)].parent, pose) * pose[size_t(joint)].matrix();
}

}  // namespace qm::modelling
