#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/physics/detail/dynamics.h"
#include "platform/physics/detail/fixture.h"

namespace qm {

class Body;
class Object;
class PhysicsWorld;

/// One rigid thing in the simulation: a body with its solid colliders, or a single collider of the scenery. It keeps
/// its object and its Bullet body in step. Changes are noted as they happen and take effect in `refresh`.
class Actor {
public:
    Actor(PhysicsWorld& world, Object& object, Body* body);
    ~Actor();
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    static Actor& of(const btCollisionObject& rigid) { return *static_cast<Actor*>(rigid.getUserPointer()); }

    Object& object() const { return owner; }
    /// Null for scenery.
    Body* body() const { return component; }
    btRigidBody& rigidBody() { return rigid; }
    const btRigidBody& rigidBody() const { return rigid; }
    std::span<const Fixture> fixtures() const { return pieces; }
    /// The fixture that Bullet means by a contact point's index.
    const Fixture& fixture(int index) const { return pieces[pieces.size() > 1 ? index : 0]; }
    btTransform poseOf(const Fixture& fixture) const { return rigid.getWorldTransform() * fixture.frame; }
    /// Where the object is, without interpolation.
    btTransform pose() const { return rigid.getWorldTransform() * massFrame.inverse(); }
    /// From the centre of mass to the object's space, without its scale.
    const btTransform& centerFrame() const { return massFrame; }
    Aabb extent() const { return Aabb::of(*rigid.getCollisionShape(), rigid.getWorldTransform()); }
    bool isDynamic() const { return !rigid.isStaticOrKinematicObject(); }

    void attach(Collider& collider);
    void detach(Collider& collider);

    /// Something changed that the Bullet body is built from.
    void noteChanged();
    /// The object's transform changed, or that of a collider below it.
    void noteMoved();
    void refresh();
    void wake();

    /// Hands Bullet the velocity for this step. False when the actor sleeps through it.
    bool beginStep(btScalar seconds);
    /// Sends a body that was put down at rest to sleep before the solver can nudge it.
    void settle();
    void endStep(btScalar seconds);
    /// Moves the object to a pose between the last two steps.
    void show(btScalar blend);
    /// Shows the same pose again, after the object's parent has dragged it along.
    void showAgain() { show(shownBlend); }

    /// The last step in which it moved or changed, or might have.
    std::uint64_t stirredAt = 0;

private:
    bool fixturesHaveShifted() const;
    void rebuild();
    void enterWorld();
    void buildShape();
    void applyMass();
    void followObject();
    void enqueue();
    bool mayWakeNeighbours() const;
    Aabb boxInBroadphase() const;
    void wakeNeighbours();
    void wakeNear(const Aabb& box);
    bool isPutDownAtRest();
    void updateSleepiness(btScalar seconds);
    bool beginKinematicStep(btScalar seconds);
    btVector3 slowedRolling(const btVector3& spin, btScalar seconds) const;
    void stopAtWalls();
    void hurrySleep(btScalar seconds);

    /// How a collider below the object stood to it when the shape was built.
    struct Placement {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    Placement placementOf(const Fixture& fixture) const;

    PhysicsWorld& world;
    Object& owner;
    Body* component;
    std::vector<Fixture> pieces;
    std::vector<Placement> placements;
    std::vector<std::shared_ptr<const CollisionVolume>>
        retired;  // volumes that Bullet still points at, until the next rebuild
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape noShape;
    btRigidBody rigid{0, nullptr, &noShape};
    btTransform massFrame = btTransform::getIdentity();
    btTransform previous = btTransform::getIdentity();  // the object's pose before the last step

    // What the object last showed: if it differs now, the game has moved it.
    Vec3 shownPosition{0};
    Quat shownRotation = NO_ROTATION;
    btScalar shownBlend = 1;

    btTransform spot = btTransform::getIdentity();  // where it has been for a while
    btScalar secondsOnSpot = 0;

    std::uint64_t builtAt = 0;  // the count of steps when it entered the world
    bool queued = false;
    bool changed = true;
    bool fresh = true;  // has not been through a step
    bool settling = false;
    bool carried = false;  // kinematic, and moved since the last step
};

}  // namespace qm
