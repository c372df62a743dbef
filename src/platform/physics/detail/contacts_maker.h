#pragma once

#include <new>
#include <span>
#include <utility>

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "platform/physics/detail/polyhedron_contacts.h"

namespace qm {

/// Makes a contact finder of our own for a pair, in the dispatcher's pool, whose places hold
/// `POLYHEDRON_CONTACTS_BYTES`.
template <class Algorithm>
struct ContactsMaker : btCollisionAlgorithmCreateFunc {
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper* a,
                                                   const btCollisionObjectWrapper* b) override {
        static_assert(sizeof(Algorithm) <= POLYHEDRON_CONTACTS_BYTES);
        void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(Algorithm));
        return new (memory) Algorithm(info, a->getCollisionObject(), b->getCollisionObject());
    }
};

/// Has the dispatcher make `Algorithm`'s contact finder for each of these pairs of shape types, whichever comes first.
template <class Algorithm>
void useContactsFor(btCollisionDispatcher& dispatcher, std::span<const std::pair<int, int>> pairs) {
    static ContactsMaker<Algorithm> maker;
    for (const auto& [first, second] : pairs) {
        dispatcher.registerCollisionCreateFunc(first, second, &maker);
        dispatcher.registerCollisionCreateFunc(second, first, &maker);
    }
}

}  // namespace qm
