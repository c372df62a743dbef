#pragma once

#include <map>
#include <span>
#include <utility>

#include "platform/physics/detail/notices.h"

class btDispatcher;
class btPersistentManifold;

namespace qm {

class Actor;
struct Fixture;

/// Knows which solid colliders touch, and reports once per pair when that begins and ends.
class ContactTracker {
public:
    explicit ContactTracker(PhysicsNotices& outbox) : notices(outbox) {}

    /// Goes through the contact points of a step before they are solved: drops those between layers that do not meet,
    /// and gives the others their friction and bounce.
    void collect(btDispatcher& dispatcher, std::uint64_t step);
    /// Ends those contacts of an actor that were not found again in this step. Sleepers keep theirs.
    void endLost(const Actor& actor, std::uint64_t step);
    /// Ends all contacts of a collider.
    void forget(std::uint64_t serial);

    bool isTouching(const Actor& actor) const;

private:
    using Pair = std::pair<std::uint64_t, std::uint64_t>;
    struct Contact {
        Ref<Collider> first;
        Ref<Collider> second;
        std::uint64_t seenAt = 0;
    };

    void collect(btPersistentManifold& manifold, std::uint64_t step);
    void endOlder(std::uint64_t serial, std::uint64_t step);

    PhysicsNotices& notices;
    std::map<Pair, Contact> contacts;  // each under both orders of its serials
};

}  // namespace qm
