/*
 * Extends mirroring to the remaining animation operations, including the walk and run updates and
 * the scale. Each override follows one pattern: `mirror` sends the call if this peer owns the
 * avatar, then the base version runs here. The peers run the same override, where `mirror` does
 * nothing because they are not the owner. No state is kept here, so what a peer shows depends on
 * the calls that reach it.
 */
#include "multiplayer/avatar/network_animation_manager.h"

#include "platform/scene/type.h"

namespace qm {
namespace {

using Base = AnimationManager;

}  // namespace

void NetworkAnimationManager::describe(Type<NetworkAnimationManager>& type) {
    // Inheriting brings in the jump, idle, climb and attack entries of the parent, so only the
    // additional operations are listed. Each override below needs its entry here, with the same
    // member pointer that it passes to `mirror`.
    type.inherit<MirroredAnimationManager>()
        .remote("InitializeScale", &Base::InitializeScale)
        .remote("adjustAnimationsForScale", &Base::adjustAnimationsForScale)
        .remote("playWalkAnimation", &Base::playWalkAnimation)
        .remote("playJumpEndAnimation", &Base::playJumpEndAnimation)
        .remote("playJumpFlyingAnimation", &Base::playJumpFlyingAnimation)
        .remote("playSimpleIdleAnimation", &Base::playSimpleIdleAnimation)
        .remote("playIdleChange", &Base::playIdleChange)
        .remote("playIdle2", &Base::playIdle2)
        .remote("playRandomIdle", &Base::playRandomIdle)
        .remote("endRandomIdle", &Base::endRandomIdle)
        .remote("playRunAnimation", &Base::playRunAnimation)
        .remote("isAnimationKeyOk", &Base::isAnimationKeyOk)
        .remote("actualPlayAttackAnimation", &Base::actualPlayAttackAnimation)
        .remote("endAttackAnimation", &Base::endAttackAnimation);
}

void NetworkAnimationManager::InitializeScale(float scale) {
    // The scale goes to the peers as an argument of the call, so each of them applies it with its
    // own base implementation.
    mirror(&Base::InitializeScale, scale);
    Base::InitializeScale(scale);
}

void NetworkAnimationManager::adjustAnimationsForScale(float scale) {
    mirror(&Base::adjustAnimationsForScale, scale);
    Base::adjustAnimationsForScale(scale);
}

void NetworkAnimationManager::playWalkAnimation(float speed, float maxSpeed) {
    // Every call on the owner sends a message, so calling this once per frame sends one per frame.
    // The same holds for `playRunAnimation`.
    mirror(&Base::playWalkAnimation, speed, maxSpeed);
    Base::playWalkAnimation(speed, maxSpeed);
}

void NetworkAnimationManager::playJumpEndAnimation() {
    mirror(&Base::playJumpEndAnimation);
    Base::playJumpEndAnimation();
}

void NetworkAnimationManager::playJumpFlyingAnimation() {
    mirror(&Base::playJumpFlyingAnimation);
    Base::playJumpFlyingAnimation();
}

void NetworkAnimationManager::playSimpleIdleAnimation() {
    mirror(&Base::playSimpleIdleAnimation);
    Base::playSimpleIdleAnimation();
}

void NetworkAnimationManager::playIdleChange() {
    mirror(&Base::playIdleChange);
    Base::playIdleChange();
}

void NetworkAnimationManager::playIdle2() {
    mirror(&Base::playIdle2);
    Base::playIdle2();
}

void NetworkAnimationManager::playRandomIdle() {
    mirror(&Base::playRandomIdle);
    Base::playRandomIdle();
}

void NetworkAnimationManager::endRandomIdle() {
    mirror(&Base::endRandomIdle);
    Base::endRandomIdle();
}

void NetworkAnimationManager::playRunAnimation(float speed, float maxSpeed) {
    mirror(&Base::playRunAnimation, speed, maxSpeed);
    Base::playRunAnimation(speed, maxSpeed);
}

bool NetworkAnimationManager::isAnimationKeyOk(const std::string& animationName) {
    // Even this check is mirrored. The peers' answers are not collected: the returned value comes
    // from the local base class alone.
    mirror(&Base::isAnimationKeyOk, animationName);
    return Base::isAnimationKeyOk(animationName);
}

void NetworkAnimationManager::actualPlayAttackAnimation(const std::string& animName) {
    // `mirror` takes its arguments by value, so the name is copied on its way into the call, also
    // on a peer that then sends nothing.
    mirror(&Base::actualPlayAttackAnimation, animName);
    Base::actualPlayAttackAnimation(animName);
}

void NetworkAnimationManager::endAttackAnimation() {
    mirror(&Base::endAttackAnimation);
    Base::endAttackAnimation();
}

}  // namespace qm
