/*
 * Overrides the basic animation operations so that each is first passed to `mirror` and then
 * played locally through the base class. On a peer that does not own the avatar, `mirror` sends
 * nothing, so a call that arrives there is played and not sent on.
 */
#include "multiplayer/avatar/mirrored_animation_manager.h"

#include "platform/scene/type.h"

namespace qm {
namespace {

using Base = AnimationManager;

// `playAttackAnimation` is overloaded, so its bare address is ambiguous in a template argument.
// The declared types of these two constants pick the overload.
constexpr void (Base::*ANY_ATTACK)() = &Base::playAttackAnimation;
constexpr void (Base::*CHOSEN_ATTACK)(int) = &Base::playAttackAnimation;

}  // namespace

void MirroredAnimationManager::describe(Type<MirroredAnimationManager>& type) {
    // These are the same member pointers that the overrides give to `mirror`; an operation
    // mirrored below needs its entry here.
    type.inherit<Base>()
        .remote("playJumpAnimation", &Base::playJumpAnimation)
        .remote("playIdleAnimation", &Base::playIdleAnimation)
        .remote("playClimbStartAnimation", &Base::playClimbStartAnimation)
        .remote("playClimbAnimation", &Base::playClimbAnimation)
        .remote("playClimbEndAnimation", &Base::playClimbEndAnimation)
        .remote("playAttackAnimation", ANY_ATTACK)
        .remote("playAttackAnimation", CHOSEN_ATTACK);
}

void MirroredAnimationManager::playJumpAnimation() {
    mirror(&Base::playJumpAnimation);
    // The qualified call bypasses virtual dispatch. An unqualified one would enter this override
    // again without end.
    Base::playJumpAnimation();
}

void MirroredAnimationManager::playIdleAnimation() {
    mirror(&Base::playIdleAnimation);
    Base::playIdleAnimation();
}

float MirroredAnimationManager::playClimbStartAnimation(float defaultTime) {
    mirror(&Base::playClimbStartAnimation, defaultTime);
    // The caller gets the local result; nothing is awaited from the peers.
    return Base::playClimbStartAnimation(defaultTime);
}

void MirroredAnimationManager::playClimbAnimation(float speed, bool crossFade) {
    mirror(&Base::playClimbAnimation, speed, crossFade);
    Base::playClimbAnimation(speed, crossFade);
}

float MirroredAnimationManager::playClimbEndAnimation(float defaultTime) {
    mirror(&Base::playClimbEndAnimation, defaultTime);
    return Base::playClimbEndAnimation(defaultTime);
}

void MirroredAnimationManager::playAttackAnimation() {
    mirror(ANY_ATTACK);
    Base::playAttackAnimation();
}

void MirroredAnimationManager::playAttackAnimation(int index) {
    mirror(CHOSEN_ATTACK, index);
    Base::playAttackAnimation(index);
}

}  // namespace qm
