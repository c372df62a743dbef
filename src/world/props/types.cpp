/*
 * Hands the prop components to the type registry, grouped by what they do. The function showEffect
 * has no entry because it is not a component.
 */
#include "world/props/types.h"

#include "platform/scene/type.h"
#include "world/props/balloon_factory.h"
#include "world/props/broom_collision.h"
#include "world/props/change_renderer_properties.h"
#include "world/props/change_rigidbody_properties.h"
#include "world/props/drag_controller.h"
#include "world/props/facing.h"
#include "world/props/move_object_and_set_on_reset.h"
#include "world/props/repulse_objects.h"
#include "world/props/set_rigidbody_on_collision.h"

namespace qm {

void registerPropTypes(TypeRegistry& types) {
    types.add<ChangeRendererProperties, ChangeRigidbodyProperties, ChangeRigidbodyPropertiesExtended,
              DisableKinematic>();
    types.add<MoveObjectAndSetOnReset, SetRigidbodyOnCollision, SetRigidbodyOnCollisionExtended>();
    types.add<BalloonFactory, BroomCollision, DragController, RepulseObjects>();
    // Of these only simpleLookat describes a field, its target; the others find the camera by
    // themselves.
    types.add<LookAtCamera, LookAtCameraAdvanced, ScaleWithDistance, simpleLookat>();
}

}  // namespace qm
