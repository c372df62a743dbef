/*
 * Registers the clip names, flags and speeds for scenes and menus, and checks the names against
 * the model. InteractionAnimationManager reads the same fields when it plays.
 */
#include "character/animation/interaction_animations.h"

#include "character/animation/clip_check.h"
#include "platform/scene/type.h"

namespace qm {

// A field left out of this chain isn't registered with the type.
void InteractionAnimations::describe(Type<InteractionAnimations>& type) {
    type.field("isScratchDivided", &InteractionAnimations::isScratchDivided)
        .field("scratchStart", &InteractionAnimations::scratchStart)
        .field("scratchMiddle", &InteractionAnimations::scratchMiddle)
        .field("scratchEnd", &InteractionAnimations::scratchEnd)
        .field("scratchSpeed", &InteractionAnimations::scratchSpeed)
        .field("isEatDivided", &InteractionAnimations::isEatDivided)
        .field("eatStart", &InteractionAnimations::eatStart)
        .field("eatMiddle", &InteractionAnimations::eatMiddle)
        .field("eatEnd", &InteractionAnimations::eatEnd)
        .field("eatSpeed", &InteractionAnimations::eatSpeed)
        .field("start", &InteractionAnimations::start)
        .field("focusAnimations", &InteractionAnimations::focusAnimations)
        .field("sleep", &InteractionAnimations::sleep)
        .field("menuIdle", &InteractionAnimations::menuIdle);
}

// Only names are checked, not whether they fit the flags. A divided scratch with an empty
// scratchStart passes, and the manager then opens with the loop alone.
void InteractionAnimations::validate() const {
    checkClips(object(),
               {scratchStart, scratchMiddle, scratchEnd, eatStart, eatMiddle, eatEnd, start, sleep, menuIdle});
    // The list goes in a second call, reached only if the single names pass. An empty list passes
    // too.
    checkClips(object(), focusAnimations);
}

}  // namespace qm
