/*
 * Enters the character code's component types in the registry it is given. The types of stats,
 * movement, animation and camera are named here, and those of input are left to
 * registerCharacterInputTypes. The registry belongs to the caller.
 */
#include "character/types.h"

#include "character/animation/animation_manager.h"
#include "character/animation/footsteps.h"
#include "character/animation/interaction_animation_manager.h"
#include "character/animation/interaction_animations.h"
#include "character/animation/walk_animations.h"
#include "character/attack/attack_controller.h"
#include "character/camera/camera_controller.h"
#include "character/camera/clear_sight.h"
#include "character/camera/follow_point.h"
#include "character/camera/move_camera_3rd_person.h"
#include "character/camera/move_camera_cinematic.h"
#include "character/input/types.h"
#include "character/movement/collision_handler.h"
#include "character/movement/move_state.h"
#include "character/movement/movement_controller.h"
#include "character/movement/walking_controller.h"
#include "character/spawn/main_character_initializer.h"
#include "character/stats/attack_stats.h"
#include "character/stats/character_stats.h"
#include "character/stats/walking_stats.h"
#include "platform/scene/type.h"

namespace qm {

// A new type has to be named in one of these lists, with the header that declares it included
// above.
void registerCharacterTypes(TypeRegistry& types) {
    types.add<AttackStats, CharacterStats, WalkingStats, CharacterSpawnPoint, MainCharacterInitializer>();
    types.add<AttackController, CollisionHandler, MoveState, MovementController, WalkingController>();
    types.add<AnimationManager, ListSerialized, WalkAnimations>();
    types.add<Footsteps, InteractionAnimationManager, InteractionAnimations>();
    // MoveCamera1stPerson has no include of its own name; its declaration comes in through one of
    // the headers above, so check for that before removing one that seems spare.
    types.add<CameraController, ClearSight, FollowPoint, MoveCamera1stPerson, MoveCamera3rdPerson,
              MoveCameraCinematic>();
    registerCharacterInputTypes(types);
}

}  // namespace qm
