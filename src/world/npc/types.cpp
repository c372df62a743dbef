/*
 * Enters the components of the NPC code into the type registry through a single function. It needs
 * the full definition of each component, which is why all their headers are included here and
 * nowhere in its own header.
 */
#include "world/npc/types.h"

#include "platform/scene/type.h"
#include "world/npc/camera_eyes.h"
#include "world/npc/fake_tween_path.h"
#include "world/npc/npc_ai.h"
#include "world/npc/npc_animation_sound.h"
#include "world/npc/npc_controller.h"
#include "world/npc/scripting/activate_npc.h"
#include "world/npc/scripting/activate_npcs_and_rigidbodies.h"
#include "world/npc/scripting/animation_event_signals.h"
#include "world/npc/scripting/bulldog_catch.h"
#include "world/npc/scripting/change_npc_animation.h"
#include "world/npc/scripting/change_state_and_move_ladder.h"
#include "world/npc/scripting/change_state_params.h"
#include "world/npc/scripting/die_on_collision.h"
#include "world/npc/scripting/hit_table.h"
#include "world/npc/scripting/invoke_state_change.h"
#include "world/npc/scripting/ragdoll_controller.h"
#include "world/npc/scripting/replacer.h"
#include "world/npc/scripting/swap_npc_material.h"

namespace qm {

// A new component has to be added to one of these lists as well as to the includes. EyeWink has no
// include under its own name, as it is declared in one of the headers above.
void registerNpcTypes(TypeRegistry& types) {
    types.add<FakeTweenPath, NPC_AI, NPCAnimationSound, NPCController>();
    types.add<ActivateNPC, ActivateNpcsAndRigidbodies, AnimationEventSignals, bulldogCatch, CameraEyes,
              ChangeNPCAnimation, ChangeStateAndMoveLadder, ChangeStateParams, DieOnCollision, EyeWink, HitTable,
              InvokeStateChange, RagdollController, Replacer, SwapNPCMaterial>();
}

}  // namespace qm
