/*
 * Adds the physics components to the scene's type registry; a new component has to join this list
 * to be registered with them.
 */
#include "platform/physics/types.h"

#include "platform/physics/collider.h"
#include "platform/physics/limb_joint.h"
#include "platform/scene/type.h"

namespace qm {

void registerPhysicsTypes(TypeRegistry& types) {
    types.add<Body, BoxCollider, SphereCollider, CapsuleCollider, CylinderCollider, HullCollider, MeshCollider,
              LimbJoint>();
}

}  // namespace qm
