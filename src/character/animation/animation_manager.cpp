/*
 * Picks the dog's clips for walking, swimming, idling, jumping, climbing and attacking, from the
 * names in WalkAnimations. What follows a clip is scheduled with invoke, and starting a walk, an
 * idle, a jump, a climb or an attack cancels what is pending, so that an old step cannot cut in.
 * Two flags steer the rest: isPlayingAttackAnimation holds back walking, running and idling, and
 * isMovementAnimation marks that a walk or run is going on.
 */
#include "character/animation/animation_manager.h"

#include "character/animation/walk_animations.h"
#include "character/movement/move_state.h"
#include "platform/animation/animation.h"
#include "platform/core/random.h"
#include "platform/scene/type.h"

namespace qm {

namespace {

constexpr float JUMP_START_FADE = 0.04f;
constexpr float QUICK_FADE = 0.08f;
// What follows a landing or an attack begins just before the clip runs out, so that there is a pose to fade from.
constexpr float LANDING_LEAD = 0.02f;
constexpr float ATTACK_LEAD = 0.003f;
/// The pace of the swim clip while the dog only keeps afloat; at top speed it is 1 more.
constexpr float TREADING_WATER = 0.7f;

/// Empty for an index outside the list.
std::string entry(const std::vector<std::string>& names, int index) {
    return index >= 0 && index < std::ssize(names) ? names[index] : std::string();
}

std::string anyEntry(const std::vector<std::string>& names) {
    // An empty list gives an empty name for any index drawn, and play and fadeTo refuse an empty
    // name.
    return entry(names, rng().range(0, static_cast<int>(names.size())));
}

}  // namespace

void AnimationManager::describe(Type<AnimationManager>& type) {
    type.field("walking", &AnimationManager::walking);
}

void AnimationManager::onCreate() {
    if (!walking) walking = sibling<WalkAnimations>();
}

Animation& AnimationManager::clips() const {
    return *sibling<Animation>();
}

bool AnimationManager::isAnimationKeyOk(const std::string& animationName) {
    // Clips are optional: a blank name in WalkAnimations counts the same as a clip that is
    // missing.
    return !animationName.empty() && clips().has(animationName);
}

bool AnimationManager::play(const std::string& clip) {
    if (!isAnimationKeyOk(clip)) return false;
    clips().play(clip);
    return true;
}

bool AnimationManager::fadeTo(const std::string& clip, float seconds) {
    if (!isAnimationKeyOk(clip)) return false;
    clips().crossFade(clip, seconds);
    return true;
}

bool AnimationManager::fadeTo(const std::string& clip) {
    return fadeTo(clip, Animation::DEFAULT_FADE);
}

void AnimationManager::endAllInvokes() {
    cancelInvoke();
    // Cancelling also removes the pending endAttackAnimation, which would otherwise clear the
    // flag; left set, it would go on blocking walking and idling.
    isPlayingAttackAnimation = false;
}

void AnimationManager::endAllAnimations() {
    endAllInvokes();
    clips().stop();
    isMovementAnimation = false;
}

// Walking

void AnimationManager::InitializeScale(float scale) {
    if (walking && walking->shouldAdjustAnimationsForScale) adjustAnimationsForScale(scale);
}

void AnimationManager::adjustAnimationsForScale(float scale) {
    // The base speeds are multiplied in place, so a second pass would compound: a scale of 2
    // applied twice gives 4. The first scale wins.
    if (hasAdjustedAnimationsForScale) return;
    hasAdjustedAnimationsForScale = true;
    walking->climbBaseSpeed *= scale;
    walking->runBaseSpeed *= scale;
    walking->walkBaseSpeed *= scale;
    for (MovementAnimationSerialized& band : walking->movementAnimations) band.baseAnimationSpeed *= scale;
}

void AnimationManager::playWalkAnimation(float speed, float maxSpeed) {
    if (isPlayingAttackAnimation) return;
    if (!isMovementAnimation) changeAnimationToMovement(maxSpeed);
    endAllInvokes();
    // At half of top speed the clip runs at 0.7 + 0.5 = 1.2. The abs keeps the pace positive when
    // the speed is negative.
    if (swimming) return stride(walking->swim, TREADING_WATER + std::abs(speed) / maxSpeed);
    if (!walking->isWalkDivided) return stride(walking->walk, speed / walking->walkBaseSpeed);

    const float share = speed / maxSpeed;
    for (const MovementAnimationSerialized& band : walking->movementAnimations) {
        // Open below and closed above, so neighbouring bands do not both match: with 0 to 0.5 and
        // 0.5 to 1, a share of 0.5 takes the first. A share of 0 matches neither, and the clip
        // stays as it was.
        if (share > band.characterSpeedMinimum && share <= band.characterSpeedMaximum) {
            stride(band.animationName, speed / band.baseAnimationSpeed);
        }
    }
}

void AnimationManager::playRunAnimation(float speed, float maxSpeed) {
    if (isPlayingAttackAnimation) return;
    if (!isMovementAnimation) changeAnimationToMovement(maxSpeed);
    stride(walking->run, speed / walking->runBaseSpeed);
}

void AnimationManager::stride(const std::string& clip, float clipSpeed) {
    if (fadeTo(clip)) clips().setSpeed(clip, clipSpeed);
}

void AnimationManager::changeAnimationToMovement(float maximumSpeed) {
    maxVelocity = maximumSpeed;
    isMovementAnimation = true;
}

void AnimationManager::setSwimming(bool inWater) {
    // True only when a swim clip exists, so the other methods can test the flag alone, and a dog
    // without one walks and idles as on land.
    swimming = inWater && isAnimationKeyOk(walking->swim);
    // Whatever else the dog is doing asks for its next clip by itself.
    const MoveState& state = *MoveState::Instance();
    if (!state.isMoving && !state.isFlying && !state.isClimbing) playIdleAnimation();
}

// Standing

void AnimationManager::playSimpleIdleAnimation() {
    isMovementAnimation = false;
    fadeTo(walking->idle);
}

void AnimationManager::playIdleAnimation() {
    if (isPlayingAttackAnimation) return;
    isMovementAnimation = false;
    endAllInvokes();
    if (swimming) return stride(walking->swim, TREADING_WATER);
    fadeTo(walking->idle);

    if (walking->isIdleDivided) {
        isIdlePhase2 = false;
        const float untilRandomIdle = randomIdleDelay();
        const float untilChange = idleChangeDelay();
        // Only the earlier of the two is scheduled: with 4 s and 6 s the random idle comes first,
        // and endRandomIdle then draws a new delay for the change.
        if (walking->isIdleWithRandom && untilRandomIdle < untilChange) {
            invoke(&AnimationManager::playRandomIdle, untilRandomIdle);
        } else {
            invoke(&AnimationManager::playIdleChange, untilChange);
        }
    } else if (walking->isIdleWithRandom) {
        invoke(&AnimationManager::playRandomIdle, randomIdleDelay());
    }
}

void AnimationManager::playIdleChange() {
    if (!beginIdleStep()) return;
    if (play(walking->idle1To2)) {
        invoke(&AnimationManager::playIdle2, clips().length(walking->idle1To2));
    } else {
        playIdle2();
    }
}

void AnimationManager::playIdle2() {
    if (!beginIdleStep()) return;
    // Without an idle2 clip the phase stays 1, so random idles go on coming from the first list.
    if (fadeTo(walking->idle2)) isIdlePhase2 = true;
    if (walking->isIdle2WithRandom) invoke(&AnimationManager::playRandomIdle, randomIdleDelay());
}

void AnimationManager::playRandomIdle() {
    if (!beginIdleStep()) return;
    const std::string clip = anyEntry(isIdlePhase2 ? walking->randomIdles2 : walking->randomIdles1);
    // When no clip can be played nothing more is scheduled, and the chain rests until the next
    // playIdleAnimation.
    if (play(clip)) invoke(&AnimationManager::endRandomIdle, clips().length(clip));
}

void AnimationManager::endRandomIdle() {
    if (!beginIdleStep()) return;
    if (!(isIdlePhase2 ? walking->isIdle2WithRandom : walking->isIdleWithRandom)) return;
    fadeTo(isIdlePhase2 ? walking->idle2 : walking->idle);
    if (walking->isIdleDivided && !isIdlePhase2) {
        invoke(&AnimationManager::playIdleChange, idleChangeDelay());
    } else {
        invoke(&AnimationManager::playRandomIdle, randomIdleDelay());
    }
}

bool AnimationManager::beginIdleStep() {
    isMovementAnimation = false;
    endAllInvokes();
    const MoveState& state = *MoveState::Instance();
    // A step that fires after the dog has begun to move or fly gives up here, with anything still
    // pending already cancelled.
    return !state.isMoving && !state.isFlying;
}

float AnimationManager::randomIdleDelay() const {
    return rng().range(walking->idleMinTimeRange, walking->idleMaxTimeRange);
}

float AnimationManager::idleChangeDelay() const {
    if (!walking->isIdleChangedAfterRandomTime) return clips().length(walking->idle);
    return rng().range(walking->idleChangeMinTimeRange, walking->idleChangeMaxTimeRange);
}

// Jumping

void AnimationManager::playJumpAnimation() {
    isMovementAnimation = false;
    endAllInvokes();
    if (walking->isJumpDivided) {
        fadeTo(walking->jumpStart, JUMP_START_FADE);
        invoke(&AnimationManager::playJumpFlyingAnimation, clips().length(walking->jumpStart));
    } else {
        fadeTo(walking->jump, QUICK_FADE);
    }
}

void AnimationManager::playJumpFlyingAnimation() {
    isMovementAnimation = false;
    play(walking->jumpFly);
}

void AnimationManager::playJumpEndAnimation() {
    isMovementAnimation = false;
    // The landing clip is skipped in water, where playIdleAnimation starts the swim clip at once.
    // A clip of 0.5 s hands over after 0.48 s.
    if (walking->isJumpDivided && !swimming && play(walking->jumpLand)) {
        invoke(&AnimationManager::playIdleAnimation, clips().length(walking->jumpLand) - LANDING_LEAD);
    } else {
        playIdleAnimation();
    }
}

// Climbing

float AnimationManager::playClimbStartAnimation(float defaultTime) {
    isMovementAnimation = false;
    endAllInvokes();
    const float length = clips().length(walking->climbStart);
    // The result is how long the start takes. A clip of 0.9 s fades in over 0.3 s and gives 0.9;
    // without one, the middle clip or else the walk fades in over defaultTime, which is returned
    // instead.
    if (walking->isClimbDivided && fadeTo(walking->climbStart, length / 3)) return length;
    if (!fadeTo(walking->climbMiddle, defaultTime)) fadeTo(walking->walk, defaultTime);
    return defaultTime;
}

void AnimationManager::playClimbAnimation(float speed, bool crossFade) {
    isMovementAnimation = false;
    endAllInvokes();
    if (!isAnimationKeyOk(walking->climbMiddle)) return;
    // Set even without crossFade, since the clip may be running already from an earlier call and
    // must follow the climbing speed.
    clips().setSpeed(walking->climbMiddle, speed / walking->climbBaseSpeed);
    if (crossFade) fadeTo(walking->climbMiddle);
}

float AnimationManager::playClimbEndAnimation(float defaultTime) {
    isMovementAnimation = false;
    endAllInvokes();
    if (walking->isClimbDivided && play(walking->climbEnd)) return clips().length(walking->climbEnd);
    fadeTo(walking->idle, defaultTime);
    return defaultTime;
}

// Attacking

void AnimationManager::playAttackAnimation() {
    const std::vector<std::string>& attacks = walking->attackAnimations;
    const std::string clip = walking->isAttackAnimRandom ? anyEntry(attacks) : entry(attacks, 0);
    if (isAnimationKeyOk(clip)) actualPlayAttackAnimation(clip);
}

void AnimationManager::playAttackAnimation(int index) {
    const std::string clip = entry(walking->attackAnimations, index);
    if (isAnimationKeyOk(clip)) actualPlayAttackAnimation(clip);
}

void AnimationManager::actualPlayAttackAnimation(const std::string& animName) {
    isMovementAnimation = false;
    endAllInvokes();
    // Has to come after endAllInvokes, which clears this flag. That call also drops the end of an
    // earlier attack, which would cut this one short.
    isPlayingAttackAnimation = true;
    fadeTo(animName, QUICK_FADE);
    invoke(&AnimationManager::endAttackAnimation, clips().length(animName) - ATTACK_LEAD);
}

void AnimationManager::endAttackAnimation() {
    // Cleared first, since playIdleAnimation returns at once while an attack is marked as playing.
    isPlayingAttackAnimation = false;
    playIdleAnimation();
}

}  // namespace qm
