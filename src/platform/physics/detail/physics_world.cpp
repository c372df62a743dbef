/*
 * Gathers changes to bodies and colliders in lists and works them off in `flush`, which places
 * colliders in actors or in the trigger tracker and then refreshes actors. A step flushes, wakes
 * what is owed, connects joints, advances Bullet, shows the moved objects, updates the triggers
 * and at last delivers the notices. `stirred` carries the actors concerned from one phase to the
 * next and on to later calls of `show`. Sweeps and rays look up bodies by their boxes and then
 * test fixtures one by one, with a reach that shrinks at each hit. They do not flush by
 * themselves.
 */
#include "platform/physics/detail/physics_world.h"

#include <algorithm>

#include "platform/physics/body.h"
#include "platform/scene/object.h"

namespace qm {
namespace {

/// Room for the rounding of a sweep, which may touch a little outside the boxes.
constexpr btScalar SWEEP_SLACK = 0.01;
/// Past so many, as while the clock stands all but still, owed wakes are settled without waiting for a step.
constexpr std::size_t MOST_OWED_WAKES = 256;

/// Where a volume made for the shape lies within its object.
btTransform frameWithin(const ColliderShape& shape, const CollisionVolume& volume) {
    return toBullet(shape.center + toGame(volume.offset()), shape.rotation);
}

// Compares exactly: a shape that differs by mere rounding counts as another one and gets its
// volume looked up anew.
bool isSameShape(const ColliderShape& a, const ColliderShape& b) {
    return a.kind == b.kind && a.halfSize == b.halfSize && a.center == b.center && a.rotation == b.rotation &&
           a.mesh == b.mesh;
}

}  // namespace

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

Actor& PhysicsWorld::createActor(Object& object, Body* body) {
    auto actor = std::make_unique<Actor>(*this, object, body);
    // The move is just a cast until the assignment itself runs, so `actor.get()` still gives the
    // key.
    return *(actors[actor.get()] = std::move(actor));
}

// Both lists hold plain pointers, so the actor has to leave them before it is freed, or the next
// `flush` or `show` would walk into it.
void PhysicsWorld::destroyActor(Actor& actor) {
    std::erase(outdated, &actor);
    std::erase(stirred, &actor);
    actors.erase(&actor);
}

void PhysicsWorld::add(Body& body) {
    body.actor = &createActor(body.object(), &body);
    // Colliders below the body may have had actors of their own until now; the next flush asks
    // each for its body again and moves it over.
    for (const Ref<Collider>& collider : body.object().getAllInChildren<Collider>()) noteChanged(*collider);
}

void PhysicsWorld::remove(Body& body) {
    Actor& actor = *std::exchange(body.actor, nullptr);
    // Each detached collider is noted as changed, so the next flush finds it another body or gives
    // it an actor of its own. The loop ends because `detach` takes the fixture out of the list.
    while (!actor.fixtures().empty()) {
        Collider& collider = *actor.fixtures().back().collider;
        actor.detach(collider);
        contactTracker.forget(collider.serial);
        noteChanged(collider);
    }
    destroyActor(actor);
}

void PhysicsWorld::add(Collider& collider) {
    // Serials start at 1 and are not used twice, so a collider that is removed and added again is
    // a new one to the trackers. 0 means that it is not in the world.
    collider.serial = ++lastSerial;
    noteChanged(collider);
}

// The serial is cleared last, since the trackers are asked by it. An entry left in `unplaced` does
// no harm: `flush` passes over a collider with serial 0.
void PhysicsWorld::remove(Collider& collider) {
    unplace(collider);
    contactTracker.forget(collider.serial);
    triggerTracker.remove(collider.serial);
    collider.serial = 0;
}

void PhysicsWorld::noteChanged(Collider& collider) {
    // The flag keeps a collider from being listed twice, however often it changes between two
    // flushes.
    if (collider.serial != 0 && !std::exchange(collider.outdated, true)) unplaced.emplace_back(&collider);
}

void PhysicsWorld::noteMoved(Collider& collider) {
    // A collider without an actor, such as a trigger, has to be placed again to move.
    collider.actor ? collider.actor->noteMoved() : noteChanged(collider);
}

void PhysicsWorld::unplace(Collider& collider) {
    if (Actor* actor = collider.actor) {
        actor->detach(collider);
        // An actor without a body was made for this one collider and goes with it.
        if (!actor->body()) destroyActor(*actor);
    }
}

void PhysicsWorld::place(Collider& collider) {
    Object& object = collider.object();
    if (collider.trigger) return placeTrigger(collider);
    const Ref<Body> body = collider.body();
    // Also true of a collider without a body that already has its own actor, as both sides are
    // then null. The actor stays and is told of the change.
    if (collider.actor && collider.actor->body() == body.get()) {
        collider.actor->noteChanged();
        return;
    }
    unplace(collider);
    (body ? *body->actor : createActor(object, nullptr)).attach(collider);
}

void PhysicsWorld::placeTrigger(Collider& collider) {
    const Object& object = collider.object();
    const btTransform objectFrame = toBullet(object.position(), object.rotation());
    ColliderShape shape = shapeOf(collider, true);
    // Triggers carried by people and dogs move in every frame, and one that has only moved keeps its volume.
    const TriggerTracker::Trigger* held = triggerTracker.find(collider.serial);
    if (held && held->fixture.collider == &collider && held->fixture.layer == object.layer() &&
        isSameShape(held->shape, shape)) {
        // The volume is reused, but its frame is worked out again from where the object is now.
        return triggerTracker.move(collider.serial, objectFrame * frameWithin(shape, *held->fixture.volume));
    }
    Fixture fixture = fixtureOf(collider, objectFrame, shape);
    triggerTracker.put(std::move(fixture), std::move(shape));
}

ColliderShape PhysicsWorld::shapeOf(const Collider& collider, bool mustBeConvex) const {
    ColliderShape shape = collider.makeShape(collider.object().worldScale());
    if (mustBeConvex && shape.kind == ColliderShape::Kind::Triangles) shape.kind = ColliderShape::Kind::Hull;
    return shape;
}

Fixture PhysicsWorld::fixtureOf(Collider& collider, const btTransform& objectFrame, const ColliderShape& shape) {
    std::shared_ptr<const CollisionVolume> volume = volumes.get(shape);
    const btTransform frame = objectFrame * frameWithin(shape, *volume);
    return {&collider, collider.serial, collider.object().layer(), std::move(volume), frame};
}

Fixture PhysicsWorld::makeFixture(Collider& collider, const btTransform& objectFrame, bool mustBeConvex) {
    return fixtureOf(collider, objectFrame, shapeOf(collider, mustBeConvex));
}

// Colliders come before actors, so that an actor which placing puts in the queue is refreshed in
// the same flush.
void PhysicsWorld::flush() {
    for (const Ref<Collider>& collider : unplaced) {
        // The collider may have been destroyed since it was noted.
        if (!collider) continue;
        collider->outdated = false;
        if (collider->serial != 0) place(*collider);
    }
    unplaced.clear();
    for (Actor* actor : outdated) actor->refresh();
    outdated.clear();
}

void PhysicsWorld::oweWake(const Aabb& box, int meets) {
    owedWakes.push_back({box, meets});
    if (owedWakes.size() >= MOST_OWED_WAKES) wakeOwed();
}

void PhysicsWorld::wakeOwed() {
    if (owedWakes.empty()) return;
    // One box around all owed ones saves a walk for each, but may cover much that nobody asked
    // for. With boxes from 0 to 1 and from 9 to 10, a body at 5 is found too, so each body is
    // checked against the single boxes below.
    Aabb all = owedWakes.front().box;
    for (const OwedWake& owed : owedWakes) {
        all.min.setMin(owed.box.min);
        all.max.setMax(owed.box.max);
    }
    bullet.forEachNear(all, [this](btRigidBody& other) {
        const int group = other.getBroadphaseHandle()->m_collisionFilterGroup;
        const auto owes = [&](const OwedWake& owed) {
            return (group & owed.meets) != 0 && Dynamics::isFoundNear(other, owed.box);
        };
        if (std::ranges::any_of(owedWakes, owes)) other.activate();
    });
    owedWakes.clear();
}

void PhysicsWorld::stir(Actor& actor) {
    // An actor whose mark equals the current step is already listed, so each gets in once per
    // step. This needs `steps` to go up whenever the list is cleared, as `step` does.
    if (std::exchange(actor.stirredAt, steps) != steps) stirred.push_back(&actor);
}

void PhysicsWorld::step(btScalar seconds) {
    flush();
    wakeOwed();
    // Comes after the flush, since a joint can connect only once both its bodies have actors.
    jointSet.connect();
    ++steps;
    stirred.clear();
    const auto& movers = bullet.movers();
    for (int i = 0; i < movers.size(); ++i) {
        // Most bodies sleep, and a sleeping one that is not kinematic has nothing to begin.
        if (!movers[i]->isActive() && !movers[i]->isKinematicObject()) continue;
        if (Actor& actor = Actor::of(*movers[i]); actor.beginStep(seconds)) stir(actor);
    }
    // The callback sees the actors stirred by `beginStep`; those that the advance itself woke join
    // the list further down.
    bullet.advance(seconds, [this] {
        contactTracker.collect(*bullet.getDispatcher(), steps);
        for (Actor* actor : stirred) {
            // A sleeping actor is not asked for lost contacts, so falling asleep does not by
            // itself end a contact.
            if (actor->rigidBody().isActive()) contactTracker.endLost(*actor, steps);
        }
        // A loop of its own, so that no actor settles before the contacts of all have been gone
        // through.
        for (Actor* actor : stirred) actor->settle();
    });
    const auto& awake = bullet.awakeAfterAdvance();
    for (int i = 0; i < awake.size(); ++i) stir(Actor::of(*awake[i]));
    for (Actor* actor : stirred) {
        if (actor->isDynamic()) actor->endStep(seconds);
    }

    // Objects must stand at the end of the step before triggers are compared and handlers look at
    // them. The flush after it takes up colliders that were carried along, so that the tracker
    // sees them in their new places.
    show(1);
    flush();
    triggerTracker.update(stirred, steps);
    // The list is swapped for an empty one first: a handler that causes new notices adds them
    // there, to be delivered after the next step, and does not disturb this loop.
    for (const PhysicsNotice& notice : std::exchange(notices, {})) deliver(notice);
}

void PhysicsWorld::show(btScalar blend) {
    flush();
    for (Actor* actor : stirred) {
        if (!actor->isDynamic()) continue;
        // Lets actors ask, through `isShowing`, whether a move comes from this walk or from
        // elsewhere.
        showing = actor;
        actor->show(blend);
        // Showing one can drag more along, so the list may grow while it is walked.
        for (std::size_t i = 0; i < dragged.size(); ++i) {  // NOLINT(modernize-loop-convert)
            showing = dragged[i];
            showing->showAgain();
        }
        dragged.clear();
    }
    showing = nullptr;
}

void PhysicsWorld::noteDragged(Actor& actor) {
    // Parents are told before their children, so one visit each puts the whole hierarchy right.
    if (std::ranges::find(dragged, &actor) == dragged.end()) dragged.push_back(&actor);
}

namespace {

/// Where a shape goes, and the box around its way.
struct SweepPath {
    SweepPath(const btConvexShape& shape, const btTransform& from, const btVector3& towards, btScalar length)
        : SweepPath(Aabb::of(shape, from), from, towards, length) {}
    // `extent` is built from `direction` and `distance`, so it must stay declared after them.
    SweepPath(const Aabb& box, const btTransform& from, const btVector3& towards, btScalar length)
        : start(from), direction(towards), distance(length), extent(box.swept(direction * distance)) {}

    // References, so a path must not outlive the arguments it was made from.
    const btTransform& start;
    const btVector3& direction;
    btScalar distance;
    Aabb extent;
};

}  // namespace

std::optional<PhysicsWorld::Hit> PhysicsWorld::sweep(const btConvexShape& shape, const btTransform& start,
                                                     const btVector3& direction, btScalar distance,
                                                     const FixtureFilter& accept) {
    std::optional<Hit> first;
    SweepPath path(shape, start, direction, distance);
    bullet.forEachNear(path.extent, [&](btRigidBody& rigid) {
        // `path.distance` is passed by reference and shrinks: after a hit at 4 on a way of 10, the
        // remaining bodies are swept against over 4. The extent keeps its full length.
        sweepPast(rigid, shape, path.start, path.direction, path.distance, accept, first);
    });
    return first;
}

std::optional<PhysicsWorld::Hit> PhysicsWorld::sweep(const btConvexShape& shape, const btTransform& start,
                                                     const btVector3& direction, btScalar distance,
                                                     const FixtureFilter& accept, std::span<btRigidBody* const> among,
                                                     const Aabb& box) {
    std::optional<Hit> first;
    SweepPath path(box, start, direction, distance);
    for (btRigidBody* rigid : among) {
        // Those near a larger shape's way, and not near this one's, it cannot meet.
        const btBroadphaseProxy& proxy = *rigid->getBroadphaseHandle();
        // The body's box is grown by the slack because the touch itself may lie a little outside
        // it.
        if (path.extent.overlaps(Aabb{proxy.m_aabbMin, proxy.m_aabbMax}.grown(SWEEP_SLACK))) {
            sweepPast(*rigid, shape, path.start, path.direction, path.distance, accept, first);
        }
    }
    return first;
}

std::optional<PhysicsWorld::Hit> PhysicsWorld::castRay(const btVector3& from, const btVector3& direction,
                                                       btScalar distance, const FixtureFilter& accept) {
    std::optional<Hit> first;
    bullet.forEachNear(rayExtent(from, direction, distance),
                       [&](btRigidBody& rigid) { rayPast(rigid, from, direction, distance, accept, first); });
    return first;
}

std::optional<PhysicsWorld::Hit> PhysicsWorld::castRay(const btVector3& from, const btVector3& direction,
                                                       btScalar distance, const FixtureFilter& accept,
                                                       std::span<btRigidBody* const> among) {
    std::optional<Hit> first;
    const Aabb extent = rayExtent(from, direction, distance);
    for (btRigidBody* rigid : among) {
        // The very bodies, in the very order, that a look-up for this ray alone would give.
        if (Dynamics::isFoundNear(*rigid, extent)) rayPast(*rigid, from, direction, distance, accept, first);
    }
    return first;
}

Aabb PhysicsWorld::rayExtent(const btVector3& from, const btVector3& direction, btScalar distance) {
    // Without the slack, the box of a ray along an axis would have no thickness.
    return Aabb{from, from}.swept(direction * distance).grown(SWEEP_SLACK);
}

void PhysicsWorld::rayPast(const btRigidBody& rigid, const btVector3& from, const btVector3& direction,
                           btScalar distance, const FixtureFilter& accept, std::optional<Hit>& first) {
    const Actor& actor = Actor::of(rigid);
    for (const Fixture& fixture : actor.fixtures()) {
        // The filter comes before the test, so that a refused fixture cannot shorten the reach and
        // hide an accepted one behind it.
        if (!accept(actor, fixture)) continue;
        // Here the hit found so far sets the reach, while `distance` stays as given.
        const btScalar reach = first ? first->touch.distance : distance;
        if (const auto touch = fixture.volume->castRay(actor.poseOf(fixture), from, direction, reach)) {
            first = {*touch, fixture.collider};
        }
    }
}

std::span<btRigidBody* const> PhysicsWorld::near(const Aabb& extent) {
    // The span returned looks into this list, so a caller must be done with one answer before
    // asking for the next.
    nearby.clear();
    bullet.forEachNear(extent, [this](btRigidBody& rigid) { nearby.push_back(&rigid); });
    return nearby;
}

void PhysicsWorld::sweepPast(const btRigidBody& rigid, const btConvexShape& shape, const btTransform& start,
                             const btVector3& direction, btScalar& distance, const FixtureFilter& accept,
                             std::optional<Hit>& first) const {
    const Actor& actor = Actor::of(rigid);
    for (const Fixture& fixture : actor.fixtures()) {
        if (!accept(actor, fixture)) continue;
        if (const auto touch = fixture.volume->sweep(actor.poseOf(fixture), shape, start, direction, distance)) {
            first = {*touch, fixture.collider};
            // Writes back to the caller's distance, so the limit holds for this body's other
            // fixtures and for the bodies after it.
            distance = touch->distance;
        }
    }
}

}  // namespace qm
