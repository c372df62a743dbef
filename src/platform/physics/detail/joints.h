#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/detail/bullet.h"

namespace qm {

class Actor;
class Dynamics;
class LimbJoint;

/// Keeps a Bullet constraint for every enabled joint that has something to hold.
class Joints {
public:
    explicit Joints(Dynamics& world) : dynamics(world) {}
    ~Joints();

    void add(LimbJoint& joint);
    void remove(LimbJoint& joint);
    /// Drops the constraints on an actor that is about to be rebuilt or destroyed.
    void release(const Actor& actor);
    /// Makes the constraints that are missing.
    void connect();

private:
    /// The pivot in the space of each of the two objects, with x along the limb.
    struct Frames {
        btTransform inLimb;
        btTransform inParent;
    };
    struct Link {
        LimbJoint* joint;
        std::optional<Frames> frames{};
        std::unique_ptr<btConeTwistConstraint> constraint{};
    };

    void connect(Link& link);
    void disconnect(Link& link);

    Dynamics& dynamics;
    std::vector<Link> links;
};

}  // namespace qm
