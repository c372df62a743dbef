/*
 * Adds the interaction components and the cut-scene events to the registry that the caller passes
 * in. Both groups go through the same add call, so this one function has to run before anything
 * looks these types up there.
 */
#include "world/interactions/types.h"

#include "platform/scene/type.h"
#include "world/interactions/events/dog_events.h"
#include "world/interactions/events/ending_events.h"
#include "world/interactions/events/lookat_event.h"
#include "world/interactions/events/partial_resources_and_progress.h"
#include "world/interactions/events/placing_events.h"
#include "world/interactions/events/scene_events.h"
#include "world/interactions/interaction.h"
#include "world/interactions/interaction_hub.h"
#include "world/interactions/interaction_stats.h"
#include "world/interactions/set_automatic_and_start_interaction.h"

namespace qm {

void registerInteractionTypes(TypeRegistry& types) {
    types.add<Interaction, InteractionController, InteractionHub, InteractionStats, SetAutomaticAndStartInteraction>();
    // The events come from several headers, some of which hold more than one; a new event type has
    // to be added to this list as well.
    types.add<CallCustomMethod, CorrectCatInteractionPoint, CorrectEndPoint, CustomEndSequence, EndAllAnimations,
              FinishInteractionOnly, LookatEvent, MatchFinalCameraPointWithActiveCamera, MatchObjectExtended,
              PartialResourcesAndProgress, PlayCatAnimation, PlayCharacterSound, PlayMoveAnimation, PlaySoundEffect,
              SetRotateToPoint, WinkEyes>();
}

}  // namespace qm
