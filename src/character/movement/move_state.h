#pragma once

#include "platform/scene/component.h"

namespace qm {

class SwitchPlayersParent;

/// What the player's dog may do and is doing. Locomotion keeps it current; the level and its objects write to it to
/// hold the dog or let it go.
class MoveState : public Component {
public:
    /// Input acts in Walk and Climb only.
    enum class moveState { None, Walk, Swim, Fly, Ragdoll, Climb };

    static void describe(Type<MoveState>& type);
    static Ref<MoveState> Instance();

    bool CanWalk() const { return canWalk; }
    void setCanWalk(bool value) { canWalk = value; }
    bool CanJump() const { return canJump; }
    void setCanJump(bool value) { canJump = value; }
    bool CanDoubleJump() const { return canDoubleJump; }
    void setCanDoubleJump(bool value) { canDoubleJump = value; }
    bool IsMoving() const { return isMoving; }
    void setIsMoving(bool value) { isMoving = value; }
    bool IsRotating() const { return isRotating; }
    void setIsRotating(bool value) { isRotating = value; }
    bool IsGrounded() const { return isGrounded; }
    void setIsGrounded(bool value) { isGrounded = value; }
    bool UseShortCamera() const { return useShortCamera; }
    bool RaycastsAllowed() const { return raycastsAllowed; }

    bool canRotate = false;  ///< swipes may turn the camera
    bool canWalk = false;
    bool canJump = false;
    bool canDoubleJump = false;  ///< has no say: the dog's own numbers decide
    moveState currentMoveState = moveState::None;
    bool isMoving = false;        ///< movement input is being applied
    bool isRotating = false;      ///< a swipe is turning the camera
    bool useShortCamera = false;  ///< brings the camera in to its `shortDistance`
    bool raycastsAllowed = true;  ///< the camera looks for walls with a sphere, not with the cheaper ray
    bool isGrounded = false;
    bool isFlying = false;  ///< in a jump; a plain fall does not count
    double lastJumpTime = 0;
    double lastJumpCollisionTime = 0;  ///< the last jump, or the last contact with anything but the ground
    bool isClimbing = false;
    Ref<SwitchPlayersParent> parentSwitcher;  ///< the carrier that the dog rides

private:
    void onCreate() override;
};

}  // namespace qm
