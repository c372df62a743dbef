#pragma once

#include <new>

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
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

}  // namespace qm
