/*
 * Keeps a body's settings and motion and passes changes on to its actor, the counterpart in the
 * physics world that exists only while the body is enabled. Setters store the value first and then
 * notify or wake the actor if there is one, so they also work on a disabled body. Pose queries
 * flush the world before they read the actor, and fall back to the object's own pose without one.
 */
#include "platform/physics/body.h"

#include "platform/physics/detail/physics_world.h"
#include "platform/physics/physics.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

constexpr float MIN_MASS = 0.001f;

/// One such value in the simulation would spread to everything that the body touches.
void requireFinite(Vec3 value) {
    // The sum of squares is infinite or NaN as soon as one component is. It also overflows for
    // huge finite values: 1e20 squared exceeds what a float holds, so such a vector is refused
    // too.
    if (!std::isfinite(glm::dot(value, value))) throw std::invalid_argument("a body was given an infinite value");
}

}  // namespace

void Codec<Freeze>::read(const Node& node, Freeze& frozen, const ReadContext&) {
    frozen = Freeze::None;
    // A single name is read as a list of one. Names combine by bits, so PositionX with RotationY
    // gives 1 | 16 = 17, and an empty list leaves None.
    for (const Node& item : node.isText() ? std::span(&node, 1) : node.items()) {
        frozen = frozen | static_cast<Freeze>(detail::parseEnumerator(item, ENUM_NAMES<Freeze>));
    }
}

void Body::describe(Type<Body>& type) {
    type.field("mass", &Body::kilograms)
        .field("kinematic", &Body::kinematic)
        .field("gravity", &Body::gravity)
        .field("freeze", &Body::frozen)
        .field("drag", &Body::drag)
        .field("angularDrag", &Body::angularDrag);
}

void Body::validate() const {
    if (kilograms < MIN_MASS) throw std::invalid_argument("the mass must be at least a gram");
}

void Body::onEnable() {
    watchTransform();
    physics().world().add(*this);
}

void Body::onDisable() {
    physics().world().remove(*this);
}

void Body::onMoved() {
    if (actor) actor->noteMoved();
}

void Body::setMass(float mass) {
    // Raises a mass that is too small, whereas validate rejects one with an exception. Either way
    // the division by kilograms in velocityAfterForces never meets zero.
    mass = std::max(MIN_MASS, mass);
    if (std::exchange(kilograms, mass) != mass && actor) actor->noteChanged();
}

void Body::setKinematic(bool value) {
    if (std::exchange(kinematic, value) == value) return;
    // Cleared in both directions, so a body that turns dynamic again starts from rest, without
    // forces left over from before.
    linearVelocity = spin = pendingForce = Vec3(0);
    if (actor) actor->noteChanged();
}

void Body::setUsesGravity(bool value) {
    if (std::exchange(gravity, value) != value) wake();
}

void Body::setConstraints(Freeze value) {
    if (std::exchange(frozen, value) != value && actor) actor->noteChanged();
}

void Body::setVelocity(Vec3 value) {
    requireFinite(value);
    // The value is checked even for a kinematic body, which then ignores it.
    if (!kinematic && std::exchange(linearVelocity, value) != value) wake();
}

void Body::setAngularVelocity(Vec3 value) {
    requireFinite(value);
    if (!kinematic && std::exchange(spin, value) != value) wake();
}

void Body::addForce(Vec3 force) {
    requireFinite(force);
    if (kinematic || force == Vec3(0)) return;
    pendingForce += force;
    wake();
}

void Body::addExplosionForce(float force, Vec3 origin) {
    const Vec3 away = normalized(worldCenterOfMass() - origin);
    // An explosion exactly at the centre of mass has no direction away from it, so it pushes
    // straight up.
    addForce((away == Vec3(0) ? UP : away) * force);
}

Vec3 Body::position() const {
    if (!actor) return object().position();
    physics().world().flush();
    return toGame(actor->pose().getOrigin());
}

Quat Body::rotation() const {
    if (!actor) return object().rotation();
    physics().world().flush();
    return toGame(actor->pose().getRotation());
}

void Body::setPosition(Vec3 value) {
    requireFinite(value);
    // Goes through the object rather than the actor; the actor hears of it through onMoved.
    object().setPosition(value);
}

void Body::setRotation(Quat value) {
    object().setRotation(value);
}

Vec3 Body::worldCenterOfMass() const {
    if (!actor) return object().position();
    physics().world().flush();
    return toGame(actor->rigidBody().getCenterOfMassPosition());
}

bool Body::isSleeping() const {
    return !actor || !actor->rigidBody().isActive();
}

void Body::wake() {
    if (actor) actor->wake();
}

}  // namespace qm
