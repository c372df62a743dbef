/*
 * Registers the settings for standing, moving, climbing, swimming and attacking, and checks their
 * clip names against the model. Speed bands are plain records, described through Record, while the
 * two components are described through Type. Validation hands groups of names to checkClips and
 * ends with the exception for the first missing clip, so one run reports one clip at most.
 */
#include "character/animation/walk_animations.h"

#include "character/animation/clip_check.h"
#include "platform/scene/type.h"

namespace qm {

// The bands are elements of a vector and not components, so they have a description of their own,
// which both ListSerialized and WalkAnimations depend on for their lists.
void MovementAnimationSerialized::describe(Record<MovementAnimationSerialized>& record) {
    record.field("animationName", &MovementAnimationSerialized::animationName)
        .field("baseAnimationSpeed", &MovementAnimationSerialized::baseAnimationSpeed)
        .field("characterSpeedMinimum", &MovementAnimationSerialized::characterSpeedMinimum)
        .field("characterSpeedMaximum", &MovementAnimationSerialized::characterSpeedMaximum);
}

// ListSerialized doesn't override validate(), so a wrong clip name in its list goes unnoticed
// here. The same band in movementAnimations is checked.
void ListSerialized::describe(Type<ListSerialized>& type) {
    type.field("list", &ListSerialized::list);
}

// Both variants of a choice are registered, such as walk beside movementAnimations or jump beside
// its three pieces, whichever the flags select.
void WalkAnimations::describe(Type<WalkAnimations>& type) {
    type.field("shouldAdjustAnimationsForScale", &WalkAnimations::shouldAdjustAnimationsForScale)
        .field("idle", &WalkAnimations::idle)
        .field("isIdleDivided", &WalkAnimations::isIdleDivided)
        .field("isIdleChangedAfterRandomTime", &WalkAnimations::isIdleChangedAfterRandomTime)
        .field("idle1To2", &WalkAnimations::idle1To2)
        .field("idle2", &WalkAnimations::idle2)
        .field("isIdleWithRandom", &WalkAnimations::isIdleWithRandom)
        .field("isIdle2WithRandom", &WalkAnimations::isIdle2WithRandom)
        .field("idleMinTimeRange", &WalkAnimations::idleMinTimeRange)
        .field("idleMaxTimeRange", &WalkAnimations::idleMaxTimeRange)
        .field("idleChangeMinTimeRange", &WalkAnimations::idleChangeMinTimeRange)
        .field("idleChangeMaxTimeRange", &WalkAnimations::idleChangeMaxTimeRange)
        .field("randomIdles1", &WalkAnimations::randomIdles1)
        .field("randomIdles2", &WalkAnimations::randomIdles2)
        .field("isWalkDivided", &WalkAnimations::isWalkDivided)
        .field("movementAnimations", &WalkAnimations::movementAnimations)
        .field("walk", &WalkAnimations::walk)
        .field("walkBaseSpeed", &WalkAnimations::walkBaseSpeed)
        .field("run", &WalkAnimations::run)
        .field("runBaseSpeed", &WalkAnimations::runBaseSpeed)
        .field("jump", &WalkAnimations::jump)
        .field("isJumpDivided", &WalkAnimations::isJumpDivided)
        .field("jumpStart", &WalkAnimations::jumpStart)
        .field("jumpFly", &WalkAnimations::jumpFly)
        .field("jumpLand", &WalkAnimations::jumpLand)
        .field("isClimbDivided", &WalkAnimations::isClimbDivided)
        .field("climbStart", &WalkAnimations::climbStart)
        .field("climbMiddle", &WalkAnimations::climbMiddle)
        .field("climbEnd", &WalkAnimations::climbEnd)
        .field("climbBaseSpeed", &WalkAnimations::climbBaseSpeed)
        .field("swim", &WalkAnimations::swim)
        .field("isAttackAnimRandom", &WalkAnimations::isAttackAnimRandom)
        .field("attackAnimations", &WalkAnimations::attackAnimations);
}

// The flags play no part in this. With isWalkDivided set, a leftover name in walk must still exist
// in the model; clear the name to have it pass. An object without an Animation passes altogether.
void WalkAnimations::validate() const {
    checkClips(object(), {idle, idle1To2, idle2, walk, run, jump, jumpStart, jumpFly, jumpLand});
    checkClips(object(), {climbStart, climbMiddle, climbEnd, swim});
    checkClips(object(), randomIdles1);
    checkClips(object(), randomIdles2);
    checkClips(object(), attackAnimations);
    // The name sits inside a record, so each band is passed as a list of one. Its speeds and
    // limits aren't looked at: bands that overlap or leave a gap get through.
    for (const MovementAnimationSerialized& band : movementAnimations) checkClips(object(), {band.animationName});
}

}  // namespace qm
