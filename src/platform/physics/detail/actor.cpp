#include "platform/physics/detail/actor.h"

#include <algorithm>
#include <array>

#include "platform/physics/detail/physics_world.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"

namespace qm {
namespace {

constexpr btScalar MAX_SPIN = 25;  // radians per second
constexpr btScalar ROLLING_RESISTANCE = 0.25;
constexpr btScalar ROLLING_DRAG = 2;  // the share of its spin lost per second
constexpr btScalar SLEEP_SPEED = 0.06;
constexpr btScalar SLEEP_SPIN = 0.3;
constexpr btScalar FLOATING_SLEEP_SPEED = 0.002;
constexpr btScalar TREMBLE_DISTANCE = 0.01;
constexpr btScalar TREMBLE_ANGLE = 0.12;
constexpr btScalar TREMBLE_SPEED = 0.4;
constexpr btScalar TREMBLE_SECONDS = 0.5;
/// A body that lies this still, as a broken piece does once it has settled, falls asleep after `STILL_SECONDS`
/// rather than after the whole time that Bullet waits for one that only moves slowly.
constexpr btScalar STILL_SPEED = 0.01;
constexpr btScalar STILL_SPIN = 0.05;
constexpr btScalar STILL_SECONDS = 0.1;
/// How far above its support a body may have been put down and still count as resting on it.
constexpr btScalar RESTING_GAP = 0.015;
/// A kinematic body that gets farther than this in one step was put there, and sweeps nothing along.
constexpr btScalar MAX_CARRIED_DISTANCE = 1;
/// The share of a fast body that cannot get into a wall. The rest may, so that the next step finds the contact.
/// The smaller ones hold a body that has struck with a corner and is still fast when the first is already inside.
constexpr btScalar CORE_SCALES[] = {0.8, 0.4, 0.05};
constexpr btScalar KERB_NORMAL_Y = 0.5;

bool differs(Vec3 a, Vec3 b, float tolerance) {
    return glm::any(glm::greaterThan(glm::abs(a - b), Vec3(tolerance)));
}

bool differs(Quat a, Quat b, float tolerance) {
    return std::min(glm::length(a - b), glm::length(a + b)) > tolerance;
}

/// 0 for each frozen one of three consecutive axes, else 1.
btVector3 freeAxes(Freeze frozen, Freeze firstAxis) {
    const auto factor = [&](int axis) {
        return static_cast<int>(frozen) & (static_cast<int>(firstAxis) << axis) ? 0 : 1;
    };
    return btVector3(factor(0), factor(1), factor(2));
}

/// The boxes around the cores of a convex volume at `pose`, each as Bullet's `getAabb` of the shrunk shape gives it,
/// from one search of the volume's farthest points in place of one for each core.
std::array<Aabb, std::size(CORE_SCALES)> coreBoxes(const CollisionVolume& volume, const btTransform& pose) {
    const btConvexShape& whole = *volume.convex();
    btVector3 directions[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    for (btVector3& direction : directions) direction = direction * pose.getBasis();
    btVector3 farthest[std::size(directions)];
    whole.batchedUnitVectorGetSupportingVertexWithoutMargin(directions, farthest, std::size(directions));
    std::array<Aabb, std::size(CORE_SCALES)> boxes;
    for (std::size_t core = 0; core < boxes.size(); ++core) {
        const btScalar scale = CORE_SCALES[core];
        const btScalar margin = whole.getMargin() * scale;
        for (int axis = 0; axis < 3; ++axis) {
            boxes[core].max[axis] = pose(farthest[axis] * scale)[axis] + margin;
            boxes[core].min[axis] = pose(farthest[axis + 3] * scale)[axis] - margin;
        }
    }
    return boxes;
}

}  // namespace

Actor::Actor(PhysicsWorld& physicsWorld, Object& object, Body* body)
    : world(physicsWorld), owner(object), component(body) {
    rigid.setUserPointer(this);
    shownPosition = owner.position();
    shownRotation = owner.rotation();
    previous = toBullet(shownPosition, shownRotation);
    rigid.setWorldTransform(previous);
    enqueue();
}

Actor::~Actor() {
    if (!rigid.isInWorld()) return;
    wakeNeighbours();
    world.joints().release(*this);
    world.dynamics().removeRigidBody(&rigid);
}

void Actor::attach(Collider& collider) {
    collider.actor = this;
    pieces.push_back({&collider, collider.serial});
    noteChanged();
}

void Actor::detach(Collider& collider) {
    collider.actor = nullptr;
    const auto fixture = std::ranges::find(pieces, &collider, &Fixture::collider);
    retired.push_back(fixture->volume);
    pieces.erase(fixture);
    noteChanged();
}

void Actor::noteChanged() {
    changed = true;
    enqueue();
}

void Actor::noteMoved() {
    if (!world.isShowing()) {
        enqueue();
    } else if (!world.isShowing(*this)) {
        isDynamic() ? world.noteDragged(*this) : enqueue();
    }
}

void Actor::enqueue() {
    if (!std::exchange(queued, true)) world.enqueue(*this);
}

void Actor::refresh() {
    queued = false;
    followObject();
    if (changed || fixturesHaveShifted()) rebuild();
}

void Actor::wake() {
    fresh = false;
    if (isDynamic()) rigid.activate(true);
}

bool Actor::mayWakeNeighbours() const {
    // Whatever an awake body touches is awake already, and nothing leans on an actor that has only just come.
    return rigid.isInWorld() && !(isDynamic() && rigid.isActive()) && builtAt != world.stepCount();
}

Aabb Actor::boxInBroadphase() const {
    const btBroadphaseProxy& self = *rigid.getBroadphaseHandle();
    return {self.m_aabbMin, self.m_aabbMax};
}

void Actor::wakeNeighbours() {
    if (mayWakeNeighbours()) wakeNear(boxInBroadphase());
}

void Actor::wakeNear(const Aabb& box) {
    const int meets = rigid.getBroadphaseHandle()->m_collisionFilterMask;
    world.dynamics().forEachNear(box, [&](btRigidBody& other) {
        if (other.getBroadphaseHandle()->m_collisionFilterGroup & meets) other.activate();
    });
}

/// Position and rotation are taken one by one, so that turning a running body does not pull it back to its
/// interpolated position.
void Actor::followObject() {
    const bool moved = differs(owner.position(), shownPosition, 2e-5f);
    const bool turned = differs(owner.rotation(), shownRotation, 1e-6f);
    if (!moved && !turned) return;

    const bool carriable = rigid.isKinematicObject() && !fresh;
    btTransform target = pose();
    if (moved) {
        shownPosition = owner.position();
        target.setOrigin(toBullet(shownPosition));
        if (!carriable) previous.setOrigin(target.getOrigin());
    }
    if (turned) {
        shownRotation = owner.rotation();
        target.setRotation(toBullet(shownRotation));
        if (!carriable) previous.setBasis(target.getBasis());
    }
    // What was near it before it moved, and what is near it now, may lose or find support. Waking a dynamic body
    // ends its waking of others, so it looks twice. A fixed or kinematic one, such as a bone's collider, often moves
    // again in the next frame, before anything is stepped: the world wakes all that such actors owe at the step.
    const bool later = !isDynamic() && mayWakeNeighbours();
    const int meets = rigid.isInWorld() ? rigid.getBroadphaseHandle()->m_collisionFilterMask : 0;
    later ? world.oweWake(boxInBroadphase(), meets) : wakeNeighbours();
    rigid.setCenterOfMassTransform(target * massFrame);
    if (!rigid.isInWorld()) return;
    world.dynamics().updateSingleAabb(&rigid);
    later ? world.oweWake(boxInBroadphase(), meets) : wakeNeighbours();
    rigid.activate();
    carried = true;
}

Actor::Placement Actor::placementOf(const Fixture& fixture) const {
    const Object& holder = fixture.collider->object();
    if (&holder == &owner) return {Vec3(0), NO_ROTATION, owner.worldScale()};
    const Quat back = glm::inverse(owner.rotation());
    return {back * (holder.position() - owner.position()), back * holder.rotation(), holder.worldScale()};
}

bool Actor::fixturesHaveShifted() const {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Placement now = placementOf(pieces[i]);
        const Placement& built = placements[i];
        if (differs(now.position, built.position, 1e-3f) || differs(now.rotation, built.rotation, 1e-3f) ||
            differs(now.scale, built.scale, 1e-4f)) {
            return true;
        }
    }
    return false;
}

void Actor::rebuild() {
    changed = false;
    if (isDynamic() && component->kinematic) {
        // It stops where it is seen to be, which is up to a step behind.
        previous = toBullet(shownPosition, shownRotation);
        rigid.setWorldTransform(previous * massFrame);
    }
    const btTransform objectPose = pose();
    if (rigid.isInWorld()) {
        wakeNeighbours();
        world.joints().release(*this);
        world.dynamics().removeRigidBody(&rigid);
    } else {
        builtAt = world.stepCount();
    }
    buildShape();
    applyMass();
    rigid.setCenterOfMassTransform(objectPose * massFrame);
    enterWorld();
    wakeNeighbours();
    carried = true;
}

void Actor::buildShape() {
    placements.clear();
    btVector3 center(0, 0, 0);
    btScalar bulk = 0;
    for (Fixture& fixture : pieces) {
        const Placement& placement = placements.emplace_back(placementOf(fixture));
        retired.push_back(fixture.volume);
        fixture = world.makeFixture(*fixture.collider, toBullet(placement.position, placement.rotation),
                                    component != nullptr);
        center += fixture.frame.getOrigin() * fixture.volume->bulk();
        bulk += fixture.volume->bulk();
    }

    compound.reset();
    if (pieces.empty()) {
        massFrame.setIdentity();
        rigid.setCollisionShape(&noShape);
    } else if (pieces.size() == 1) {
        massFrame = std::exchange(pieces[0].frame, btTransform::getIdentity());
        rigid.setCollisionShape(&pieces[0].volume->geometry());
    } else {
        massFrame = btTransform(btQuaternion::getIdentity(), center / bulk);
        compound = std::make_unique<btCompoundShape>();
        for (Fixture& fixture : pieces) {
            fixture.frame = massFrame.inverseTimes(fixture.frame);
            compound->addChildShape(fixture.frame, &fixture.volume->geometry());
        }
        rigid.setCollisionShape(compound.get());
    }
    retired.clear();
}

void Actor::applyMass() {
    if (!component || component->kinematic) {
        rigid.setMassProps(0, {0, 0, 0});
        rigid.setCollisionFlags(component ? btCollisionObject::CF_KINEMATIC_OBJECT
                                          : btCollisionObject::CF_STATIC_OBJECT);
        rigid.setLinearVelocity({0, 0, 0});
        rigid.setAngularVelocity({0, 0, 0});
        return;
    }
    const btScalar mass = component->kilograms;
    btVector3 inertia = btVector3(1, 1, 1) * mass * 0.01;
    if (!pieces.empty()) rigid.getCollisionShape()->calculateLocalInertia(mass, inertia);
    // Long thin things would whirl about their length at the slightest touch.
    inertia.setMax(btVector3(1, 1, 1) * inertia[inertia.maxAxis()] * 0.2);
    rigid.setCollisionFlags(0);
    rigid.setMassProps(mass, inertia);
    rigid.setLinearFactor(freeAxes(component->frozen, Freeze::PositionX));
    rigid.setAngularFactor(freeAxes(component->frozen, Freeze::RotationX));
}

void Actor::enterWorld() {
    LayerMask layers;
    LayerMask meets;
    for (const Fixture& fixture : pieces) {
        layers = layers.with(fixture.layer);
        meets = meets | layersMeeting(fixture.layer);
    }
    rigid.forceActivationState(ACTIVE_TAG);
    rigid.setDeactivationTime(0);
    world.dynamics().addRigidBody(&rigid, static_cast<int>(layers.bits()), static_cast<int>(meets.bits()));
}

bool Actor::beginStep(btScalar seconds) {
    if (rigid.isKinematicObject()) return beginKinematicStep(seconds);
    if (!rigid.isActive()) return false;

    previous = pose();
    settling = std::exchange(fresh, false) && isPutDownAtRest();
    btVector3 velocity = toBullet(component->linearVelocity);
    velocity += toBullet(std::exchange(component->pendingForce, Vec3(0))) * rigid.getInvMass() * seconds;
    if (component->gravity && !settling) velocity.setY(velocity.y() - Physics::GRAVITY * seconds);
    velocity *= std::max<btScalar>(0, 1 - component->drag * seconds);

    btVector3 spin = slowedRolling(toBullet(component->spin), seconds);
    spin *= std::max<btScalar>(0, 1 - component->angularDrag * seconds);
    if (spin.length() > MAX_SPIN) spin *= MAX_SPIN / spin.length();

    rigid.setLinearVelocity(velocity * rigid.getLinearFactor());
    rigid.setAngularVelocity(spin * rigid.getAngularFactor());
    updateSleepiness(seconds);
    return true;
}

/// A body that only trembles on the spot may sleep, however fast it trembles.
void Actor::updateSleepiness(btScalar seconds) {
    const btTransform& now = rigid.getWorldTransform();
    const bool stayed = now.getOrigin().distance(spot.getOrigin()) < TREMBLE_DISTANCE &&
                        now.getRotation().angleShortestPath(spot.getRotation()) < TREMBLE_ANGLE;
    secondsOnSpot = stayed ? secondsOnSpot + seconds : 0;
    if (!stayed) spot = now;

    if (!component->gravity) {
        rigid.setSleepingThresholds(FLOATING_SLEEP_SPEED, SLEEP_SPIN);
    } else if (secondsOnSpot > TREMBLE_SECONDS) {
        rigid.setSleepingThresholds(TREMBLE_SPEED, MAX_SPIN);
    } else {
        rigid.setSleepingThresholds(SLEEP_SPEED, SLEEP_SPIN);
    }
}

bool Actor::beginKinematicStep(btScalar seconds) {
    if (!carried && !rigid.isActive()) return false;
    const btTransform from = std::exchange(previous, pose()) * massFrame;
    const btTransform& to = rigid.getWorldTransform();
    btVector3 velocity(0, 0, 0);
    btVector3 spin(0, 0, 0);
    if (carried && from.getOrigin().distance(to.getOrigin()) < MAX_CARRIED_DISTANCE) {
        btTransformUtil::calculateVelocity(from, to, seconds, velocity, spin);
    }
    rigid.setLinearVelocity(velocity);
    rigid.setAngularVelocity(spin);
    // An active kinematic body wakes all that it is near, which one that has only just come must not.
    const bool wakesOthers = carried && !fresh;
    rigid.forceActivationState(wakesOthers ? ACTIVE_TAG : ISLAND_SLEEPING);
    rigid.setDeactivationTime(0);
    fresh = false;
    return std::exchange(carried, false);
}

bool Actor::isPutDownAtRest() {
    if (component->linearVelocity != Vec3(0) || component->spin != Vec3(0) || component->pendingForce != Vec3(0)) {
        return false;
    }
    if (!component->gravity) return true;
    return std::ranges::any_of(pieces, [this](const Fixture& fixture) {
        // Shrunk, so that it starts clear of its support and a wall beside it is none.
        constexpr btScalar SCALE = 0.9;
        const btTransform start = poseOf(fixture);
        const btUniformScalingShape core = fixture.volume->shrunk(SCALE);
        const btScalar height = start.getOrigin().y() - Aabb::of(fixture.volume->geometry(), start).min.y();
        const auto isOther = [&](const Actor& actor, const Fixture& other) {
            return &actor != this && layersMeeting(fixture.layer).contains(other.layer);
        };
        return world.sweep(core, start, {0, -1, 0}, height * (1 - SCALE) + RESTING_GAP, isOther).has_value();
    });
}

void Actor::settle() {
    if (std::exchange(settling, false)) rigid.forceActivationState(ISLAND_SLEEPING);
}

/// Without this a ball or a can would roll for ever. Only round things get a constant resistance: it would hold
/// anything else up as it begins to topple.
btVector3 Actor::slowedRolling(const btVector3& spin, btScalar seconds) const {
    if (pieces.size() != 1 || spin.fuzzyZero() || !world.contacts().isTouching(*this)) return spin;
    const CollisionVolume& volume = *pieces[0].volume;
    if (!volume.isRound()) return spin * (1 - ROLLING_DRAG * seconds);
    const btScalar loss = ROLLING_RESISTANCE * Physics::GRAVITY / volume.innerRadius() * seconds;
    return spin * std::max<btScalar>(0, 1 - loss / spin.length());
}

void Actor::endStep(btScalar seconds) {
    stopAtWalls();
    hurrySleep(seconds);
    world.dynamics().updateSingleAabb(&rigid);
    // Should it fall asleep now, that is where it stays: the next step brings only awake bodies up to date.
    rigid.setInterpolationWorldTransform(rigid.getWorldTransform());
    component->linearVelocity = toGame(rigid.getLinearVelocity());
    component->spin = toGame(rigid.getAngularVelocity());
}

/// Runners, which cannot turn, keep Bullet's time: they stand still only between one move and the next.
void Actor::hurrySleep(btScalar seconds) {
    if (!component->gravity || rigid.getAngularFactor().isZero()) return;
    if (rigid.getLinearVelocity().length2() > STILL_SPEED * STILL_SPEED) return;
    if (rigid.getAngularVelocity().length2() > STILL_SPIN * STILL_SPIN) return;
    rigid.setDeactivationTime(rigid.getDeactivationTime() + seconds * (gDeactivationTime / STILL_SECONDS - 1));
}

/// Takes back the part of a long step that would carry the body into or through something immovable.
void Actor::stopAtWalls() {
    const btTransform from = previous * massFrame;
    const btVector3 motion = rigid.getWorldTransform().getOrigin() - from.getOrigin();
    const btScalar length = motion.length();
    const bool isRunning = rigid.getAngularFactor().x() == 0 && std::abs(motion.y()) < length / 4;
    btScalar allowed = length;
    for (const Fixture& fixture : pieces) {
        if (length < fixture.volume->innerRadius() / 2) continue;
        const auto isWall = [&](const Actor& actor, const Fixture& other) {
            return !actor.isDynamic() && layersMeeting(fixture.layer).contains(other.layer);
        };
        // The smaller cores lie within the largest, so what they may meet on the way is near its path.
        const btTransform start = from * fixture.frame;
        const auto boxes = coreBoxes(*fixture.volume, start);
        const std::span<btRigidBody* const> near = world.near(boxes[0].swept(motion / length * allowed));
        for (std::size_t core = 0; core < boxes.size(); ++core) {
            const btScalar scale = CORE_SCALES[core];
            const btUniformScalingShape shape = fixture.volume->shrunk(scale);
            const auto hit = world.sweep(shape, start, motion / length, allowed, isWall, near, boxes[core]);
            // A runner's outermost core brushes the kerbs that it is being lifted onto.
            const bool isKerb = hit && scale == CORE_SCALES[0] && isRunning && hit->touch.normal.y() > KERB_NORMAL_Y;
            if (hit && !isKerb) allowed = hit->touch.distance;
        }
    }
    if (allowed < length) rigid.translate(motion * (allowed / length - 1));
}

void Actor::show(btScalar blend) {
    shownBlend = blend;
    const btTransform now = pose();
    const Vec3 position = toGame(previous.getOrigin().lerp(now.getOrigin(), blend));
    // Rounding would otherwise wear away the rotation of a body that cannot turn.
    const Quat rotation = rigid.getAngularFactor().isZero()
                              ? shownRotation
                              : toGame(previous.getRotation().slerp(now.getRotation(), blend));
    owner.setPose(position, rotation);
    shownPosition = owner.position();
    shownRotation = owner.rotation();
}

}  // namespace qm
