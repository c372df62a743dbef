/*
 * Plays clips for scenes and menus through the sibling AnimationManager and its clip player.
 * Scratching and eating share one path: each is packed into an Action, which playOpening, playLoop
 * and playClosing then treat alike. The caller drives that sequence, using the returned times to
 * know when to ask for the next piece. Two sets of timed calls are in play, the manager's and this
 * component's own backToIdle, and most entry points clear both before they start a clip, so that
 * nothing scheduled earlier replaces it.
 */
#include "character/animation/interaction_animation_manager.h"

#include "character/animation/animation_manager.h"
#include "character/animation/interaction_animations.h"
#include "character/stats/character_stats.h"
#include "character/stats/walking_stats.h"
#include "platform/animation/animation.h"
#include "platform/core/random.h"
#include "platform/scene/type.h"

namespace qm {

namespace {

constexpr float START_FADE = 0.1f;
constexpr float SLEEP_FADE = 0.8f;
constexpr float FOCUS_FADE = 0.25f;
constexpr float MENU_IDLE_FADE = 0.15f;

}  // namespace

/// The clips of something that the dog begins, keeps doing and ends.
struct InteractionAnimationManager::Action {
    bool divided;
    // The three names refer to strings inside InteractionAnimations, so an Action is valid only
    // while that component lives. It is built afresh for each call and not stored.
    const std::string& opening;
    const std::string& loop;
    const std::string& closing;
    float speed;
};

void InteractionAnimationManager::describe(Type<InteractionAnimationManager>& type) {
    type.field("interaction", &InteractionAnimationManager::interaction);
}

void InteractionAnimationManager::onCreate() {
    // This has to come first, because the loop below reaches the clips through it.
    animationManager = sibling<AnimationManager>();
    // An assigned set wins over the sibling. One of the two must exist, as scratching() and
    // eating() dereference it.
    if (!interaction) interaction = sibling<InteractionAnimations>();
    // Speeds are handed to the clip player once, so a later change to scratchSpeed or eatSpeed has
    // no effect through here. Eating comes second: a clip named in both sets ends up with
    // eatSpeed.
    for (const Action& action : {scratching(), eating()}) {
        for (const std::string& clip : {action.opening, action.loop, action.closing}) {
            animationManager->clips().setSpeed(clip, action.speed);
        }
    }
}

InteractionAnimationManager::Action InteractionAnimationManager::scratching() const {
    const InteractionAnimations& set = *interaction;
    return {set.isScratchDivided, set.scratchStart, set.scratchMiddle, set.scratchEnd, set.scratchSpeed};
}

InteractionAnimationManager::Action InteractionAnimationManager::eating() const {
    const InteractionAnimations& set = *interaction;
    return {set.isEatDivided, set.eatStart, set.eatMiddle, set.eatEnd, set.eatSpeed};
}

bool InteractionAnimationManager::has(const std::string& clip) const {
    return animationManager->isAnimationKeyOk(clip);
}

void InteractionAnimationManager::fadeTo(const std::string& clip, float seconds) {
    // A missing clip leaves whatever is showing untouched.
    if (has(clip)) animationManager->clips().crossFade(clip, seconds);
}

void InteractionAnimationManager::startInteraction() {
    // Unlike endAllInvokes(), this leaves a pending backToIdle of this component in place.
    animationManager->endAllInvokes();
}

void InteractionAnimationManager::endAllInvokes() {
    animationManager->endAllInvokes();
    // The manager can't cancel this component's calls, so a pending backToIdle has to be dropped
    // here.
    cancelInvoke();
}

void InteractionAnimationManager::endAllAnimations() {
    animationManager->endAllAnimations();
    cancelInvoke();
}

void InteractionAnimationManager::playMoveAnimation(float speed, float maxSpeed) {
    endAllInvokes();
    animationManager->playWalkAnimation(speed, maxSpeed);
}

void InteractionAnimationManager::playMoveAnimation(float speed) {
    const Ref<CharacterStats> stats = sibling<CharacterStats>();
    // The top speed counts as 1 when the dog has no CharacterStats or no walkStats.
    animationManager->playWalkAnimation(speed, stats && stats->walkStats ? stats->walkStats->data->RUN_SPEED : 1);
}

float InteractionAnimationManager::playOpening(const Action& action, float defaultCrossfadeTime) {
    endAllInvokes();
    Animation& clips = animationManager->clips();
    // All three pieces must exist for the opening to play. If one is missing, the loop starts at
    // once in its place.
    if (action.divided && has(action.opening) && has(action.loop) && has(action.closing)) {
        const float length = clips.length(action.opening);
        // The fade takes a third of the clip: an opening of 0.9 seconds fades in over 0.3, and 0.9
        // is returned as the time until the loop is due.
        clips.crossFade(action.opening, length / 3);
        return length;
    }
    if (has(action.loop)) {
        clips.crossFade(action.loop, defaultCrossfadeTime);
    } else {
        // Without a loop clip the previous one is stopped, so it doesn't run on through the
        // action.
        clips.stop();
    }
    // The caller waits only for the fade here, since the loop is already the clip being faded in.
    return defaultCrossfadeTime;
}

float InteractionAnimationManager::playLoop(const Action& action, bool crossFade, float duration) {
    endAllInvokes();
    Animation& clips = animationManager->clips();
    if (has(action.loop)) crossFade ? clips.crossFade(action.loop) : clips.play(action.loop);
    // A divided action gives up the closing clip's length, so that loop and closing together fill
    // the duration: 5 seconds with a closing of 1.2 returns 3.8.
    return action.divided ? duration - clips.length(action.closing) : duration;
}

void InteractionAnimationManager::playClosing(const Action& action, bool crossFade, float crossFadeTime) {
    endAllInvokes();
    // With nothing to close with, the current clip plays on, though timed calls have been
    // cancelled by now.
    if (!action.divided || !has(action.closing)) return;
    Animation& clips = animationManager->clips();
    crossFade ? clips.crossFade(action.closing, crossFadeTime) : clips.play(action.closing);
}

float InteractionAnimationManager::playScratchStartAnimation(float defaultCrossfadeTime, float /*totalTime*/) {
    return playOpening(scratching(), defaultCrossfadeTime);
}

float InteractionAnimationManager::playScratchAnimation(bool crossFade, float duration) {
    return playLoop(scratching(), crossFade, duration);
}

void InteractionAnimationManager::playScratchEndAnimation(bool crossFade, float defaultCrossFadeTime) {
    playClosing(scratching(), crossFade, defaultCrossFadeTime);
}

float InteractionAnimationManager::playEatStartAnimation(float defaultCrossfadeTime, float /*totalTime*/) {
    return playOpening(eating(), defaultCrossfadeTime);
}

float InteractionAnimationManager::playEatAnimation(bool crossFade, float duration) {
    return playLoop(eating(), crossFade, duration);
}

void InteractionAnimationManager::playEatEndAnimation(bool crossFade, float defaultCrossFadeTime) {
    playClosing(eating(), crossFade, defaultCrossFadeTime);
}

void InteractionAnimationManager::playStartAnimation() {
    endAllInvokes();
    fadeTo(interaction->start, START_FADE);
}

void InteractionAnimationManager::playSleepAnimation() {
    endAllInvokes();
    fadeTo(interaction->sleep, SLEEP_FADE);
}

void InteractionAnimationManager::playClip(const std::string& clip) {
    endAllInvokes();
    fadeTo(clip, FOCUS_FADE);
}

void InteractionAnimationManager::playHitAnimation() {
    animationManager->playAttackAnimation();
}

void InteractionAnimationManager::playFocusAnimation(float /*baseTime*/) {
    // Cancelling comes before the invoke below; the other way round it would drop the return to
    // idle just scheduled. It also means that a second focus clip restarts the wait instead of
    // being cut off by the first one's.
    endAllInvokes();
    const std::vector<std::string>& choices = interaction->focusAnimations;
    // With no choices the current clip simply continues.
    if (choices.empty()) return;
    const std::string& clip = choices[rng().range(0, static_cast<int>(choices.size()))];
    // A chosen clip that the model lacks leads straight to the menu idle, with no timer.
    if (!has(clip)) return playMenuIdleAnimation();
    fadeTo(clip, FOCUS_FADE);
    // The wait counts from the start of the fade, so the idle begins to fade in when the focus
    // clip has run its length.
    invoke(&InteractionAnimationManager::backToIdle, animationManager->clips().length(clip));
}

void InteractionAnimationManager::playMenuIdleAnimation() {
    fadeTo(interaction->menuIdle, MENU_IDLE_FADE);
}

void InteractionAnimationManager::backToIdle() {
    playMenuIdleAnimation();
}

}  // namespace qm
