#pragma once

#include <map>
#include <span>
#include <utility>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/detail/fixture.h"
#include "platform/physics/detail/notices.h"

namespace qm {

class Actor;
class Dynamics;

/// Knows which bodies are inside which triggers. Triggers stay out of Bullet's world: a pair is only tested when one
/// of the two has moved, so that a volume around a whole level costs nothing while its props sleep.
class TriggerTracker {
public:
    struct Trigger {
        Fixture fixture;      ///< its frame is in world space
        ColliderShape shape;  ///< that its volume was made for
        Aabb extent;
        bool moved = true;
        btDbvtNode* leaf = nullptr;  ///< its box in the tracker's tree
    };

    TriggerTracker(Dynamics& world, PhysicsNotices& outbox) : dynamics(world), notices(outbox) {}

    /// Adds a trigger, or updates the one with the same serial.
    void put(Fixture fixture, ColliderShape shape);
    /// Moves a trigger that it holds, to a frame in world space.
    void move(std::uint64_t serial, const btTransform& frame);
    const Trigger* find(std::uint64_t serial) const;
    /// Whoever is inside leaves without notice.
    void remove(std::uint64_t serial);

    /// `stirred` are the actors that may have moved in this step.
    void update(std::span<Actor* const> stirred, std::uint64_t step);

    const std::map<std::uint64_t, Trigger>& all() const { return triggers; }
    /// The triggers whose boxes reach into `extent`, in the order of their serials. Valid until the next call.
    std::span<const Trigger* const> near(const Aabb& extent);

private:
    struct Visit {
        Ref<Collider> visitor;
        std::uint64_t beganAt = 0;
        std::uint64_t seenAt = 0;
    };

    /// Its box, from its frame, in the tree.
    void place(Trigger& trigger);
    void test(const Trigger& trigger, const Actor& actor, std::uint64_t step);
    void report(std::uint64_t step);

    Dynamics& dynamics;
    PhysicsNotices& notices;
    std::map<std::uint64_t, Trigger> triggers;
    std::map<std::pair<std::uint64_t, std::uint64_t>, Visit> visits;  // by the serials of trigger and visitor
    btDbvt boxes;  // of all triggers, so that a body that moved, or a ray, looks only at those near it
    std::vector<const Trigger*> nearby;  // the answer of `near`, kept to save allocating
};

}  // namespace qm
