#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "bake/models/sculpt.h"

namespace qm::modelling {

/// A named, movable part of a model: a door's leaf, a bone, or a grip to hang something on.
struct Joint {
    std::string name;
    int parent = -1;      // always earlier in the model's list
    Mat4 rest{1};         // in the model's space, without scale
    float size = 1;       // scales the parts that a recipe puts on it
    bool isGrip = false;  // the game hangs things on it, so its node carries that scale
};

/// Where a joint is within its parent.
struct JointPose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Mat4 matrix() const;
};

using Pose = std::vector<JointPose>;

/// A method that a clip calls by name when it passes a time.
struct ClipCall {
    float time = 0;
    std::string method;
};

/// A clip as evenly spaced poses, the first at its start and the last at its end.
struct SampledClip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Pose> frames;
    std::vector<ClipCall> calls;
};

/// A compiled recipe. Its faces are in the model's space, and bound to joints; joint 0 is the model itself.
struct Figure {
    std::vector<Joint> joints{Joint{"Mesh"}};
    Sculpt sculpt;
    /// One mesh that bends with the joints, in place of a rigid mesh on each.
    bool skinned = false;
    std::vector<SampledClip> clips;

    /// The joint's index, or -1.
    int find(const std::string& name) const;
    int addJoint(const std::string& name, int parent, const Mat4& rest);
    Vec3 positionOf(int joint) const { return Vec3(joints[size_t(joint)].rest[3]); }
    /// Scales the whole figure about its origin.
    void resize(float factor);
    Pose restPose() const;
    /// Where a joint is in the model's space.
    Mat4 matrixOf(int joint, const Pose& pose) const;
};

}  // namespace qm::modelling
