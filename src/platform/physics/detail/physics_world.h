#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/physics/detail/actor.h"
#include "platform/physics/detail/contact_tracker.h"
#include "platform/physics/detail/joints.h"
#include "platform/physics/detail/trigger_tracker.h"

namespace qm {

/// The simulation behind `Physics`. Components tell it what changed; it catches up (`flush`) before it steps or
/// answers.
class PhysicsWorld {
public:
    struct Hit {
        SweepTouch touch;
        Collider* collider;
    };
    using FixtureFilter = std::function<bool(const Actor&, const Fixture&)>;

    PhysicsWorld();
    ~PhysicsWorld();

    void add(Body& body);
    void remove(Body& body);
    void add(Collider& collider);
    void remove(Collider& collider);
    /// Its shape, its layer or its place in the hierarchy changed.
    void noteChanged(Collider& collider);
    void noteMoved(Collider& collider);
    void flush();

    void step(btScalar seconds);
    /// Moves the objects of all moving bodies to where they are at a share of the way through the last step.
    void show(btScalar blend);

    /// The first of the accepted solid fixtures that a shape meets on its way.
    std::optional<Hit> sweep(const btConvexShape& shape, const btTransform& start, const btVector3& direction,
                             btScalar distance, const FixtureFilter& accept);
    /// The same, among bodies that `near` gave for a box around this shape's way, for a shape whose box at its start
    /// is `box`. Shapes that go the same way inside one another can so share one look-up.
    std::optional<Hit> sweep(const btConvexShape& shape, const btTransform& start, const btVector3& direction,
                             btScalar distance, const FixtureFilter& accept, std::span<btRigidBody* const> among,
                             const Aabb& box);
    /// The first of the accepted fixtures, triggers aside, that a ray along a unit direction meets.
    std::optional<Hit> castRay(const btVector3& from, const btVector3& direction, btScalar distance,
                               const FixtureFilter& accept);
    /// The same, among bodies that `near` gave for a box around this ray's `rayExtent`: rays side by side so share
    /// one look-up, and each meets just what it would alone.
    std::optional<Hit> castRay(const btVector3& from, const btVector3& direction, btScalar distance,
                               const FixtureFilter& accept, std::span<btRigidBody* const> among);
    /// The box in which the bodies that a ray may meet are looked for.
    static Aabb rayExtent(const btVector3& from, const btVector3& direction, btScalar distance);
    /// The bodies whose boxes meet `extent`, in the order that a sweep meets them. Valid until the next call.
    std::span<btRigidBody* const> near(const Aabb& extent);
    /// The collider's volume as it is now, at its place within `objectFrame`.
    Fixture makeFixture(Collider& collider, const btTransform& objectFrame, bool mustBeConvex);

    // For actors.
    void enqueue(Actor& actor) { outdated.push_back(&actor); }
    bool isShowing() const { return showing != nullptr; }
    bool isShowing(const Actor& actor) const { return showing == &actor; }
    void noteDragged(Actor& actor);
    /// Wakes, before the next step, the bodies found near `box` whose layers meet `meets`.
    void oweWake(const Aabb& box, int meets);

    std::uint64_t stepCount() const { return steps; }
    Dynamics& dynamics() { return bullet; }
    Joints& joints() { return jointSet; }
    VolumeCache& volumeCache() { return volumes; }
    const ContactTracker& contacts() const { return contactTracker; }
    const TriggerTracker& triggers() const { return triggerTracker; }
    TriggerTracker& triggers() { return triggerTracker; }

private:
    Actor& createActor(Object& object, Body* body);
    void destroyActor(Actor& actor);
    void unplace(Collider& collider);
    void place(Collider& collider);
    void placeTrigger(Collider& collider);
    ColliderShape shapeOf(const Collider& collider, bool mustBeConvex) const;
    Fixture fixtureOf(Collider& collider, const btTransform& objectFrame, const ColliderShape& shape);
    void stir(Actor& actor);
    /// Wakes what `oweWake` asked for, in one walk of the broadphase.
    void wakeOwed();
    /// Brings `first` and `distance` to the accepted fixture of the body that the shape meets first, if nearer.
    void sweepPast(const btRigidBody& rigid, const btConvexShape& shape, const btTransform& start,
                   const btVector3& direction, btScalar& distance, const FixtureFilter& accept,
                   std::optional<Hit>& first) const;
    static void rayPast(const btRigidBody& rigid, const btVector3& from, const btVector3& direction, btScalar distance,
                        const FixtureFilter& accept, std::optional<Hit>& first);

    Dynamics bullet;
    VolumeCache volumes;
    PhysicsNotices notices;
    ContactTracker contactTracker{notices};
    TriggerTracker triggerTracker{bullet, notices};
    Joints jointSet{bullet};

    std::vector<Ref<Collider>> unplaced;
    std::vector<btRigidBody*> nearby;  // the answer of `near`, kept to save allocating
    std::vector<Actor*> outdated;
    std::vector<Actor*> stirred;  // in the last step
    std::vector<Actor*> dragged;
    struct OwedWake {
        Aabb box;
        int meets;
    };
    std::vector<OwedWake> owedWakes;
    Actor* showing = nullptr;
    std::uint64_t steps = 0;
    std::uint64_t lastSerial = 0;
    std::unordered_map<const Actor*, std::unique_ptr<Actor>> actors;  // only owns them; never walked
};

}  // namespace qm
