/*
 * Turns a spot automatic and offers it, so that an accepted offer starts at once.
 */
#include "world/interactions/set_automatic_and_start_interaction.h"

#include "platform/scene/type.h"
#include "world/interactions/interaction.h"

namespace qm {

void SetAutomaticAndStartInteraction::describe(Type<SetAutomaticAndStartInteraction>& type) {
    type.field("inter", &SetAutomaticAndStartInteraction::inter)
        .method("proceed", &SetAutomaticAndStartInteraction::proceed);
}

void SetAutomaticAndStartInteraction::proceed() {
    if (!inter) return;
    // Must precede the offer, which reads the flag; it stays set afterwards.
    inter->startAutomatically = true;
    inter->activateInteraction();
}

}  // namespace qm
