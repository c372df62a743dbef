#pragma once

#include <optional>
#include <string_view>

#include "platform/physics/collision.h"
#include "world/npc/npc_states.h"

namespace qm {

class Animation;

/// The mind of a person or an animal: a machine of ten states that reacts to one target, usually the player's dog.
/// Each state has a record that says how it looks and sounds, and in which other states to watch for its cue.
///
/// The states are in npc_ai.cpp, and how a character gets about in npc_ai_steering.cpp.
class NPC_AI : public Component {
public:
    using AiState = NpcState;
    /// Only walking and flying characters travel; the others turn on the spot.
    enum class MovementType { Walking, Swimmyng, Flying, Static, Rotating };

    static void describe(Type<NPC_AI>& type);
    static const char* getCappedID() { return "AI"; }

    /// Cancels all that the last state scheduled. Entering the present state starts it anew.
    void changeState(AiState newState);
    void setPlayerObject(Ref<Object> playerNew) { player = playerNew; }
    /// Only sets the target.
    void chaseObject(Ref<Object> newTarget) { player = newTarget; }
    void chaseObject() { changeState(AiState::Chase); }
    void die() { changeState(AiState::Dead); }

    void checkIfShouldRun();
    void checkIfShouldChase();
    void checkIfShouldStop();
    void checkIfShouldChangeToRandom();

    void catchTarget();
    void attack();
    void endAttackAfterTime() { changeState(attackStats.stateToChangeAfterTime); }
    void backToBasicAnimation();
    /// To its own object when there is no receiver; that object is the argument too.
    void Send(Ref<Object> receiver_, std::string_view fn);

    // A clip that the model lacks is ignored, and speeds only change with `modifyAnimationSpeed`.
    bool isAnimationKeyOk(std::string_view name) const;
    void playAnimation(std::string_view name, float clipSpeed, bool modifySpeed, bool crossFade);
    void playAnimation(std::string_view name, float clipSpeed, bool modifySpeed, float crossFadeTime);
    void changeAnimationSpeed(std::string_view name, float animationSpeed);
    void changeAnimationSpeed(std::string_view name, float characterSpeed, float baseSpeed);
    float getAnimationLength(std::string_view name) const;

    void playCurrentStateAudio();
    void playAudioRecursively();

    void resetRaycastsEnabled();
    void setRaycastEnabledByState(bool areEnabled);

    /// One frame's turn towards a direction, or around what is in the way.
    void Moving(Vec3 lookDirection, float desiredSpeed);
    bool raycastObstacles(Vec3 dir, CastHit& hitInfo, bool useMiddleRay);
    void facePlayer(bool isImmediate);
    void faceTarget() { facePlayer(true); }
    /// Whether the goal is reached. A walker first brings the goal to its own height.
    bool checkIfTargetIsNear();
    bool checkIfChaseTargetIsNear() const;
    /// These two only set and clear a mark, for a script that wants to help a stuck character. Steering ignores it.
    void tryToUnstuck();
    void endUnstucking() { unstuckUnlockTime.reset(); }

    // These choose the goal.
    void getNextPointOnPath();
    void changeTargetOnSphere();
    void changeRandomDirection();
    void changeRandomRunAwayDirection();
    void changeFollowPoint();

    MovementType movementType = MovementType::Walking;
    AiState state = AiState::Normal;
    float requiredDistanceToChangeTarget = 1;  ///< a goal this near is reached
    bool modifyAnimationSpeed = false;

    ChasingStatsSerializable chasingStats;
    AttackStatsSerializable attackStats;
    DeadStatsSerializable deadStats;
    FollowStatsSerializable followStats;
    FreeroamStatsSerializable freeroamStats;
    IdleStatsSerializable idleStats;
    NormalStatsSerializable normalStats;
    RandomrunStatsSerializable randomrunStats;
    RunningStatsSerializable runningStats;
    TweenStatsSerializable tweenStats;
    RaycastDataSerializable raycastData;

    float speed = 6;      ///< of the present state; as authored, the default of all states
    float turnSpeed = 4;  ///< likewise
    float sight = 10;     ///< how near the target must be to be fled or chased
    Ref<Object> player;   ///< the target
    Ref<Collider> cargo;  ///< dropped when it runs, chases or dies
    Ref<Animation> animation_;
    Vec3 goToPosition{0};
    Vec3 desiredVelocity{0};
    std::optional<double> unstuckUnlockTime;  ///< set while it is marked as stuck

private:
    enum class Shoulder { First = -1, Middle, Second };

    void onCreate() override;
    void onStart() override;
    void onFrame() override;
    void onPhysicsStep() override;
    void onCollisionEnter(const Collision& collision) override;
    void validate() const override;

    void prepareRecords();
    void startPerception(AiState newState);
    void takeRecord(const StateStatsSerializable& record);
    void enterState();
    void enterFollow();
    void enterRun();
    void enterFakeTween();
    void enterAttack();
    void startStateAudio();
    void playStanding(const StateStatsSerializable& record);
    void playMoving(const StateStatsSerializable& record, bool crossFade = true);
    void dropCargo();
    void chaseByMessage(Ref<Object> newTarget);

    float sqrDistanceToTarget() const;
    void steerTowards(Vec3 point, float desiredSpeed);
    bool startAvoiding(Vec3 heading);
    Vec3 turnAside(float angle, float share);
    template <class Stats>
    void chooseAgainLater(void (NPC_AI::*chooser)(), const Stats& record);
    template <class Stats>
    void runSomewhere(const Stats& record);

    Ref<Body> myRigidbody;
    Ref<AudioSource> audioSource;
    const StateAudio* currentAudio = &normalStats.audio;
    bool recordsPrepared = false;
    float defaultSpeed = 0;
    float defaultTurnSpeed = 0;
    float requiredSqrDistanceToChangeTarget = 1;
    float sqrSight = 100;
    Vec3 startPosition{0};  // at the last change of state

    bool correctVelocity = false;  // this frame's steering wants `desiredVelocity`
    float climbSpeed = 0;          // and, of a flier, this
    bool isAvoidingObstacle = false;
    Vec3 desiredDirection = FORWARD;  // of the turn around an obstacle
    CastHit hit;
    Shoulder lastHitShoulder = Shoulder::Middle;
};

}  // namespace qm
