#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace qm {

/// The clip for one band of speeds.
struct MovementAnimationSerialized {
    static void describe(Record<MovementAnimationSerialized>& record);

    std::string animationName;
    float baseAnimationSpeed = 1;  ///< the dog's speed at which the clip plays as it was made
    // As shares of the top speed; the band holds its maximum but not its minimum.
    float characterSpeedMinimum = 0;
    float characterSpeedMaximum = 0;
};

/// Holds a list of speed bands for authors to copy from.
class ListSerialized : public Component {
public:
    static void describe(Type<ListSerialized>& type);

    std::vector<MovementAnimationSerialized> list;
};

/// Which of a dog model's clips serve for standing, moving and attacking. An empty name means none.
class WalkAnimations : public Component {
public:
    static void describe(Type<WalkAnimations>& type);

    bool shouldAdjustAnimationsForScale = false;

    std::string idle;
    bool isIdleDivided = false;                 ///< `idle1To2` leads on to a second pose, `idle2`
    bool isIdleChangedAfterRandomTime = false;  ///< rather than after one round of `idle`
    std::string idle1To2;
    std::string idle2;
    bool isIdleWithRandom = false;
    bool isIdle2WithRandom = false;
    float idleMinTimeRange = 0;  ///< the wait for a random idle
    float idleMaxTimeRange = 0;
    float idleChangeMinTimeRange = 0;  ///< the wait for the second pose
    float idleChangeMaxTimeRange = 0;
    std::vector<std::string> randomIdles1;
    std::vector<std::string> randomIdles2;

    bool isWalkDivided = false;  ///< `movementAnimations` in place of `walk`
    std::vector<MovementAnimationSerialized> movementAnimations;
    std::string walk;
    float walkBaseSpeed = 2;
    std::string run;
    float runBaseSpeed = 4;

    std::string jump;
    bool isJumpDivided = false;  ///< start, flight and landing in place of `jump`
    std::string jumpStart;
    std::string jumpFly;
    std::string jumpLand;

    bool isClimbDivided = false;  ///< a start and an end around `climbMiddle`
    std::string climbStart;
    std::string climbMiddle;
    std::string climbEnd;
    float climbBaseSpeed = 1;

    std::string swim;  ///< in water, in place of standing and walking

    bool isAttackAnimRandom = false;
    std::vector<std::string> attackAnimations;

private:
    void validate() const override;
};

}  // namespace qm
