#pragma once

#include <cstdint>

#include "platform/core/math.h"
#include "platform/scene/codec.h"

namespace qm {

class Actor;

/// The world axes along and about which physics may not move a body. Authored as a name or a list of names.
enum class Freeze : std::uint8_t {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    Position = 7,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Rotation = 56,
    All = 63,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}

template <>
struct Codec<Freeze> {
    static void read(const Node& node, Freeze& frozen, const ReadContext& context);
};

/// Lets physics move its object. Its shape is made of the colliders on the object and on those descendants that have
/// no nearer body.
///
/// Setting the object's position or rotation teleports the body. Between two steps the object shows an interpolated
/// pose. A body that begins its life at rest on something begins asleep, so that it stays exactly where it was put.
class Body : public Component {
public:
    static void describe(Type<Body>& type);

    float mass() const { return kilograms; }
    void setMass(float mass);

    /// A kinematic body follows its object, pushes others aside and is itself moved by nothing.
    bool isKinematic() const { return kinematic; }
    void setKinematic(bool value);

    bool usesGravity() const { return gravity; }
    void setUsesGravity(bool value);

    Freeze constraints() const { return frozen; }
    void setConstraints(Freeze value);

    Vec3 velocity() const { return linearVelocity; }
    void setVelocity(Vec3 value);
    /// In radians per second, about the world axes.
    Vec3 angularVelocity() const { return spin; }
    void setAngularVelocity(Vec3 value);

    /// Pushes at the centre of mass for the length of the next step: the velocity changes by force / mass * 0.02.
    /// Forces add up until then. A kinematic body ignores them.
    void addForce(Vec3 force);
    /// The velocity that the forces added so far will lead to.
    Vec3 velocityAfterForces() const { return linearVelocity + pendingForce / kilograms * Time::PHYSICS_STEP; }
    /// As `addForce`, directed away from `origin`.
    void addExplosionForce(float force, Vec3 origin);

    /// The pose as of the last step or teleport, without interpolation.
    Vec3 position() const;
    Quat rotation() const;
    void setPosition(Vec3 value);
    void setRotation(Quat value);

    Vec3 worldCenterOfMass() const;
    bool isSleeping() const;
    void wake();

private:
    friend class Actor;
    friend class Collider;
    friend class Joints;
    friend class PhysicsWorld;

    void onEnable() override;
    void onDisable() override;
    void onMoved() override;
    void validate() const override;

    float kilograms = 1;
    float drag = 0;  // the share of its speed that it loses per second
    float angularDrag = 0.05f;
    bool kinematic = false;
    bool gravity = true;
    Freeze frozen = Freeze::None;

    Vec3 linearVelocity{0};
    Vec3 spin{0};
    Vec3 pendingForce{0};
    Actor* actor = nullptr;  // set while enabled
};

}  // namespace qm
