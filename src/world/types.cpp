/*
 * Fills one TypeRegistry with the types of the game world. The registry is passed by reference
 * through seven group functions, which add their own types, and then takes the types of quests,
 * riding and sounds directly as template arguments. A new type in one of the seven groups
 * therefore needs no change here.
 */
#include "world/types.h"

#include "platform/scene/type.h"
#include "world/ambience/types.h"
#include "world/breakables/types.h"
#include "world/interactions/types.h"
#include "world/npc/types.h"
#include "world/pickups/types.h"
#include "world/props/types.h"
#include "world/quests/bulldog_food.h"
#include "world/quests/key_collision.h"
#include "world/quests/particle_controller.h"
#include "world/quests/pot_interaction_controller.h"
#include "world/quests/puppy_food.h"
#include "world/riding/ladder.h"
#include "world/riding/open_doors.h"
#include "world/riding/switch_players_parent.h"
#include "world/sounds/character_animation_sounds.h"
#include "world/sounds/character_sounds.h"
#include "world/sounds/human_sound_on_collision.h"
#include "world/sounds/play_simple_sound.h"
#include "world/sounds/play_sound_on_touch.h"
#include "world/triggers/types.h"

namespace qm {

void registerWorldTypes(TypeRegistry& types) {
    registerInteractionTypes(types);
    registerAmbienceTypes(types);
    registerBreakableTypes(types);
    registerPickupTypes(types);
    registerPropTypes(types);
    registerTriggerTypes(types);
    registerNpcTypes(types);
    // Quests, riding and sounds have no group function here, so a new type in them needs an entry
    // in one of these lists and its header included above.
    types.add<BulldogFood, CallPotInteractionController, KeyCollision, ParticleController, PotInteractionController,
              PuppyFood>();
    types.add<Ladder, OpenDoors, SwitchPlayersParent>();
    types.add<CharacterAnimationSounds, CharacterSounds, HumanSoundOnCollision, PlaySimpleSound, PlaySoundOnTouch>();
}

}  // namespace qm
