#pragma once

#include "multiplayer/avatar/mirrored_animation_manager.h"

namespace qm {

/// An animation player that sends every operation, each step of a walk included. That is exact but costly, so the
/// avatars carry `MultiplayerAnimationManager` instead.
class NetworkAnimationManager : public MirroredAnimationManager {
public:
    static void describe(Type<NetworkAnimationManager>& type);

    void InitializeScale(float scale) override;
    void adjustAnimationsForScale(float scale) override;
    void playWalkAnimation(float speed, float maxSpeed) override;
    void playJumpEndAnimation() override;
    void playJumpFlyingAnimation() override;
    void playSimpleIdleAnimation() override;
    void playIdleChange() override;
    void playIdle2() override;
    void playRandomIdle() override;
    void endRandomIdle() override;
    void playRunAnimation(float speed, float maxSpeed) override;
    bool isAnimationKeyOk(const std::string& animationName) override;
    void actualPlayAttackAnimation(const std::string& animName) override;
    void endAttackAnimation() override;
};

}  // namespace qm
