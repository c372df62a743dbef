#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qm {

class Animation;
class WalkAnimations;

/// Decides which clip a dog model plays, how fast, and what follows it. Speeds are the dog's own.
///
/// Everything is virtual, timed follow-ups too, so that an avatar can repeat the calls to the other players.
class AnimationManager : public Component {
public:
    static void describe(Type<AnimationManager>& type);

    virtual void InitializeScale(float scale);
    /// Slows a bigger dog's legs. Acts once.
    virtual void adjustAnimationsForScale(float scale);

    virtual void playWalkAnimation(float speed, float maxSpeed);
    virtual void playJumpAnimation();
    virtual void playJumpEndAnimation();
    virtual void playJumpFlyingAnimation();

    /// The idle clip alone, with nothing to follow.
    virtual void playSimpleIdleAnimation();
    /// Starts the idle cycle: the first pose, perhaps a random idle, then the second pose with its random idles.
    virtual void playIdleAnimation();
    virtual void playIdleChange();
    virtual void playIdle2();
    virtual void playRandomIdle();
    virtual void endRandomIdle();

    virtual void playRunAnimation(float speed, float maxSpeed);
    /// Whether the model has a clip of that name.
    virtual bool isAnimationKeyOk(const std::string& animationName);

    /// Returns how long getting on takes: the clip's length, or `defaultTime` without one.
    virtual float playClimbStartAnimation(float defaultTime);
    virtual void playClimbAnimation(float speed, bool crossFade);
    /// Returns how long getting off takes, likewise.
    virtual float playClimbEndAnimation(float defaultTime);

    virtual void playAttackAnimation();
    /// An index outside the list plays nothing.
    virtual void playAttackAnimation(int index);
    virtual void actualPlayAttackAnimation(const std::string& animName);
    virtual void endAttackAnimation();

    virtual void endAllAnimations();
    /// Cancels what was to follow. An attack that is cut short this way counts as over.
    virtual void endAllInvokes();
    virtual void changeAnimationToMovement(float maximumSpeed);

    /// While it is set, the dog paddles where it would stand or walk.
    void setSwimming(bool inWater);

    /// The model's clip player.
    Animation& clips() const;

    Ref<WalkAnimations> walking;
    bool isIdlePhase2 = false;
    bool isPlayingAttackAnimation = false;  ///< walking and idling wait for its end
    bool hasAdjustedAnimationsForScale = false;
    bool isMovementAnimation = false;  ///< a walk or run clip is showing
    float maxVelocity = 1;             ///< the top speed given with it

protected:
    void onCreate() override;

private:
    // These three do nothing, and answer false, for a clip that the model lacks.
    bool play(const std::string& clip);
    bool fadeTo(const std::string& clip, float seconds);
    bool fadeTo(const std::string& clip);

    void stride(const std::string& clip, float clipSpeed);
    /// Clears the way for a step of the idle cycle; false when the dog is no longer standing.
    bool beginIdleStep();
    float randomIdleDelay() const;
    float idleChangeDelay() const;

    bool swimming = false;
};

}  // namespace qm
