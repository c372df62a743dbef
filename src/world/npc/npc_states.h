#pragma once

#include <string>
#include <vector>

#include "platform/physics/layer_mask.h"
#include "world/sounds/animation_sound_serialized.h"

// What a character does, shows and sounds like in each of its states. Speeds are in m/s, every "frequency" is the
// seconds between two times, and a `sqr` value is a squared distance.
namespace qm {

class AudioSource;
class FakeTweenPath;

enum class NpcState { Normal, Follow, Run, RandomRun, Chase, FakeTween, FreeRoam, Idle, Dead, Attack };

/// The clips of one state. An empty name is no clip.
struct NpcStateAnimation {
    static void describe(Record<NpcStateAnimation>& record);

    std::string STATE_ANIMATION_NAME;
    float baseSpeed = 1;  ///< the speed of travel at which the clip plays as it is
    std::string ALT_ANIMATION_NAME;
};

/// The sound of one state: one of `audioClips`, or `stateSound` when there are none.
struct StateAudio {
    static void describe(Record<StateAudio>& record);

    void playStateAudio(Vec3 position) const;
    void playStateAudio(Object& object) const;
    void playStateAudio(AudioSource& source) const;

    bool playAudio = false;
    bool playRandomAudio = false;
    bool playRepeatedly = false;
    bool playInRandomFrequency = false;
    float minFrequency = 0;
    float maxFrequency = 0;
    float defaultFrequency = 0;
    std::vector<Sound> audioClips;
    AnimationSoundSerialized stateSound;
};

/// What all states have.
struct StateStatsSerializable {
    static void describe(Record<StateStatsSerializable>& record);

    float getAnimationRelativeSpeed(float defaultSpeed) const;
    float getAnimationRelativeSpeed() const { return getAnimationRelativeSpeed(speed); }
    void correctSpeedIfZero(float defaultSpeed, float defaultTurnSpeed);

    NpcStateAnimation animationData;
    float speed = 0;      ///< 0 for the character's own
    float turnSpeed = 0;  ///< 0 for the character's own
    StateAudio audio;
    bool useAlternateAnimation = false;  ///< in Normal and Idle
    bool isKinematicDefault = false;
    bool raycastEnabled = true;
};

struct NormalStatsSerializable : StateStatsSerializable {
    static void describe(Record<NormalStatsSerializable>& record);

    bool isFacingPlayer = false;
};

struct FollowStatsSerializable : StateStatsSerializable {
    static void describe(Record<FollowStatsSerializable>& record);

    float TempFollowSpeed() const { return tempFollowSpeed; }
    void setTempFollowSpeed(float value) { tempFollowSpeed = value; }

    float followMaxSpeed = 12;
    float followRandomRadius = 3;
    Ref<Object> followObject;  ///< the character's target when empty
    bool randomFollow = false;
    float constantFollowFrequency = 1;
    float tempFollowSpeed = 0;
};

struct RunningStatsSerializable : StateStatsSerializable {
    static void describe(Record<RunningStatsSerializable>& record);

    bool runningAwayEnabled = false;
    bool runningAwayCheckEnabled = false;
    std::vector<NpcState> statesWhereCheck;
    bool isRunRandom = false;
    float checkFrequency = 1;
    float runRandomRadius = 10;
    float runRandomMaxTime = 3;
    float runRandomMinTime = 1;
};

struct RandomrunStatsSerializable : StateStatsSerializable {
    static void describe(Record<RandomrunStatsSerializable>& record);

    float SqrRandomRunDistance() const { return sqrRandomRunDistance; }
    void setSqrRandomRunDistance(float value) { sqrRandomRunDistance = value; }

    bool checkRandomrun = false;
    std::vector<NpcState> statesWhereCheck;
    float checkFrequency = 5;
    float randomRunDistance = 30;
    float sqrRandomRunDistance = 900;
    float runRandomMaxTime = 3;
    float runRandomMinTime = 1;
};

struct ChasingStatsSerializable : StateStatsSerializable {
    static void describe(Record<ChasingStatsSerializable>& record);

    bool chasingEnabled = false;
    std::vector<NpcState> statesWhereCheck;
    bool chasingCheckEnabled = false;
    float requiredSqrDistanceToCatchTarget = 4;
    bool isCatchOnCollision = true;  ///< only a touch catches; otherwise coming close does too
    Ref<Object> catchReceiver;
    std::string catchFunctionName;
    float checkFrequency = 1;
    NpcState stateToChangeAfterCatch = NpcState::Idle;
};

struct TweenStatsSerializable : StateStatsSerializable {
    static void describe(Record<TweenStatsSerializable>& record);

    int FakePathPoint() const { return fakePathPoint; }
    void setFakePathPoint(int value) { fakePathPoint = value; }

    Ref<FakeTweenPath> fakePath;
    int fakePathPoint = 0;  ///< the one that it is walking to
};

struct FreeroamStatsSerializable : StateStatsSerializable {
    static void describe(Record<FreeroamStatsSerializable>& record);

    bool isFreeRoamSphereLimited = false;  ///< a new goal on arrival, rather than after a while
    float freeRoamLimitDistance = 5;
    float runRandomRadius = 10;
    float runRandomMaxTime = 3;
    float runRandomMinTime = 1;
};

struct IdleStatsSerializable : StateStatsSerializable {
    static void describe(Record<IdleStatsSerializable>& record);

    float SqrMaxDistance() const { return sqrMaxDistance; }
    void setSqrMaxDistance(float value) { sqrMaxDistance = value; }

    bool stopCheckEnabled = false;
    std::vector<NpcState> statesWhereCheck;
    float maxDistance = 80;
    float checkFrequency = 5;
    float sqrMaxDistance = 6400;
    bool isFacingPlayer = false;
};

struct DeadStatsSerializable : StateStatsSerializable {
    static void describe(Record<DeadStatsSerializable>& record);
};

struct AttackStatsSerializable : StateStatsSerializable {
    static void describe(Record<AttackStatsSerializable>& record);

    bool shouldFaceWhenAttacking = true;
    bool performAttackRecursively = false;
    bool shoudPlayAlternateAnimationOnAttack = false;
    float timeBetweenAttacks = 1;
    Ref<Object> attackReceiver;
    std::string attackFunctionName;
    bool isAttackTimeLimited = false;
    float attackMaxTime = 1;
    NpcState stateToChangeAfterTime = NpcState::Normal;
};

/// The rays with which a character looks out for obstacles.
struct RaycastDataSerializable {
    static void describe(Record<RaycastDataSerializable>& record);

    bool RaycastsEnabled() const { return raycastsEnabled; }
    void setRaycastsEnabled(bool value) { raycastsEnabled = value; }
    bool RaycastEnabledByQuality() const { return raycastEnabledByQuality; }
    void setRaycastEnabledByQuality(bool value) { raycastEnabledByQuality = value; }

    float rayDistance = 1;
    float shoulderMultiplier = 0.4f;  ///< how far to each side the two outer rays start
    float enemyHeight = 0.1f;         ///< how high they start
    bool shouldUseMiddleRay = false;
    LayerMask navigationMask;
    LayerMask navigationDisabledMask;  ///< stops a ray, but is no obstacle
    bool raycastsEnabled = false;
    bool raycastEnabledByQuality = false;
    int minimumQualityToRaycast = 0;
};

struct NPC_AnimationData {
    bool modifyAnimationSpeed = false;
};

}  // namespace qm
