#pragma once

#include "platform/physics/collision.h"
#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"

namespace qm {

class AnimationManager;
class Ladder;
class WalkingStats;
struct WalkingStatsSerializable;

/// Moves the player's dog: turns it towards the stick, runs, jumps and climbs. Go through `MovementController`, which
/// knows when the dog may.
class WalkingController : public Component {
public:
    static void describe(Type<WalkingController>& type);

    virtual void move(Vec2 moveValue, Quat cameraRotation);
    virtual void setPlayerObject(Ref<Object> playerObject);
    void setWalkingStats(Ref<WalkingStats> wStats) { stats = wStats; }
    /// Stops the dog dead.
    void endMove();

    bool canJump();
    bool canDoubleJump() const;
    void jump();
    void doubleJump();
    /// Ends the jump if there is something to stand on; a jump that has only just begun is looked at again later.
    void checkJumpEnd();
    void jumpEnd();
    /// Whether the ground probe finds something under the dog.
    bool getJumpCapsuleCast();

    // A climb has three stages: sliding onto the ladder's line, following the stick, and being carried over the top.
    // The dog is out of physics throughout.

    void startClimb(Ladder& ladder);
    void climb(Vec2 move);
    /// Goes on to the next stage.
    void changeClimbState();
    void endClimb();

    Ref<Object> playerTransform;
    Ref<Body> playerRigidbody;
    Ref<AnimationManager> playerAnimation;
    Ref<Collider> playerCollider;
    Ref<WalkingStats> stats;
    Ref<Ladder> activeLadder;

    bool controlWhenMidAir = false;
    /// Without air control, the stick ends a jump that has touched nothing for this long.
    float maxJumpTimeAfterCollision = 2;

private:
    void onStart() override;
    void onFrame() override;

    const WalkingStatsSerializable& numbers() const;
    float accelerate(float targetSpeed);
    void applyDesiredVelocity();
    void updateFriction();
    void lift(float amount);
    bool hasFooting();

    void measureLadder();
    void stepClimbTransition();
    void standUpright();

    Vec3 desiredVelocity{0};  // horizontal
    bool shouldConsiderCameraRotation = true;
    bool shouldLimitRotationWhenMovingBackwards = true;
    float movingBackwardsStep = -0.5f;
    float movingBackwardsMultiplier = 0.25f;
    bool useAccelerationWalking = true;
    bool useAccelerationJumping = false;
    float acceleration = 2;
    float prevMove = 0;  // the forward speed last commanded

    float standingFriction = 0.6f;  // brakes the dog once the stick is released
    float slidingFriction = 0.6f;   // while it is knocked about

    bool canDoubleJumpNow = false;
    float minTimeBetweenJumps = 0.1f;
    float maxTimeToDoubleJump = 0.2f;
    bool isJumpTimeLimited = true;
    bool isJumpGroundLimited = true;
    bool dontRaycastIfGrounded = true;
    bool isJumpByForce = false;
    float maxFlyingSpeedBase = 1;  // limit and strength of air control by force
    LayerMask jumpableMask;
    CastHit hit;

    bool isClimbActive = false;
    bool isClimbFinishing = false;
    float climbStateTime = 0;
    double climbStateStartTime = 0;
    Vec3 climbStartPoint{0};  // where the present transition began
    // Places of the dog's origin, not of its climbing point: the ladder's two ends, and where mounting leads.
    Vec3 climbStartCorrected{0};
    Vec3 climbEndCorrected{0};
    Vec3 climbStartCorrectedPlayersBase{0};
    Vec3 climbStartRotationEuler{0};
};

}  // namespace qm
