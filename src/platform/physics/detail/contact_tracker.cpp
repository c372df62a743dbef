/*
 * Turns Bullet's manifolds into enter, stay and exit notices for pairs of fixtures. `collect`
 * stamps each touching pair with the step, and `endLost`, called after it with the same step, ends
 * the pairs whose stamp is older. Each pair is stored under both orders of its serials, so the
 * contacts of one fixture lie side by side in the map.
 */
#include "platform/physics/detail/contact_tracker.h"

#include <cmath>
#include <limits>

#include "platform/physics/collider.h"
#include "platform/physics/detail/actor.h"
#include "platform/physics/detail/edge_smoothing.h"
#include "platform/physics/layers.h"

namespace qm {

void ContactTracker::collect(btDispatcher& dispatcher, std::uint64_t step) {
    btPersistentManifold** manifolds = dispatcher.getInternalManifoldPointer();
    for (btPersistentManifold* manifold : std::span(manifolds, dispatcher.getNumManifolds())) {
        // Pairs in which neither body is active keep an old stamp, so `endLost` with the current
        // step would end them although they still touch.
        if (manifold->getNumContacts() > 0 && (manifold->getBody0()->isActive() || manifold->getBody1()->isActive())) {
            collect(*manifold, step);
        }
    }
}

void ContactTracker::collect(btPersistentManifold& manifold, std::uint64_t step) {
    Actor& actorA = Actor::of(*manifold.getBody0());
    Actor& actorB = Actor::of(*manifold.getBody1());
    const btManifoldPoint& first = manifold.getContactPoint(0);
    const Fixture& a = actorA.fixture(first.m_index0);
    const Fixture& b = actorB.fixture(first.m_index1);
    // Clearing the manifold leaves the solver no points to push the two apart with.
    if (!layersMeeting(a.layer).contains(b.layer)) {
        manifold.clearManifold();
        return;
    }
    smoothEdges(manifold, actorA, a, actorB, b);
    smoothEdges(manifold, actorB, b, actorA, a);
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        btManifoldPoint& point = manifold.getContactPoint(i);
        // The geometric mean: 0.4 and 0.9 give 0.6, and a frictionless side makes the whole
        // contact frictionless. For bounce the livelier side wins.
        point.m_combinedFriction = std::sqrt(a.collider->friction * b.collider->friction);
        point.m_combinedRestitution = std::max(a.collider->bounce, b.collider->bounce);
    }

    const auto [entry, isNew] = contacts.try_emplace({a.serial, b.serial}, Contact{a.collider, b.collider});
    // Two fixtures may share several manifolds in a step. All get their friction and bounce above,
    // but only the first sends a notice.
    if (entry->second.seenAt == step) return;
    entry->second.seenAt = step;
    contacts[{b.serial, a.serial}] = {b.collider, a.collider, step};
    notices.push_back(
        {.kind = isNew ? PhysicsNotice::Kind::CollisionEnter : PhysicsNotice::Kind::CollisionStay,
         .first = a.collider,
         .second = b.collider,
         .relativeVelocity = toGame(actorB.rigidBody().getLinearVelocity() - actorA.rigidBody().getLinearVelocity()),
         .point = toGame(first.getPositionWorldOnB()),
         .normal = toGame(first.m_normalWorldOnB)});
}

void ContactTracker::endLost(const Actor& actor, std::uint64_t step) {
    for (const Fixture& fixture : actor.fixtures()) endOlder(fixture.serial, step);
}

void ContactTracker::forget(std::uint64_t serial) {
    // No stamp reaches the highest step, so every contact of the fixture ends.
    endOlder(serial, std::numeric_limits<std::uint64_t>::max());
}

void ContactTracker::endOlder(std::uint64_t serial, std::uint64_t step) {
    // Zero is the lowest second serial, so the search starts at the fixture's first contact.
    for (auto it = contacts.lower_bound({serial, 0}); it != contacts.end() && it->first.first == serial;) {
        if (it->second.seenAt >= step) {
            ++it;
            continue;
        }
        notices.push_back({PhysicsNotice::Kind::CollisionExit, it->second.first, it->second.second});
        // The mirrored entry goes too, so that the other fixture does not report the same exit
        // again. Its key is read from `it`, which must therefore be erased last.
        contacts.erase({it->first.second, serial});
        it = contacts.erase(it);
    }
}

// Counts contacts that have not been ended yet, including those of sleeping bodies.
bool ContactTracker::isTouching(const Actor& actor) const {
    return std::ranges::any_of(actor.fixtures(), [this](const Fixture& fixture) {
        const auto it = contacts.lower_bound({fixture.serial, 0});
        return it != contacts.end() && it->first.first == fixture.serial;
    });
}

}  // namespace qm
