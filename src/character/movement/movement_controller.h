#pragma once

#include "platform/scene/component.h"

namespace qm {

class AttackController;
class CameraController;
class CharacterStats;
class Ladder;
class WalkingController;

/// Takes everything that input and the world ask of the player's dog, refuses what it may not do now, and hands the
/// rest on. During a cut-scene only the camera can be turned.
class MovementController : public Component {
public:
    static void describe(Type<MovementController>& type);

    /// Binds a spawned dog to locomotion, the attack and the camera.
    void setPlayerObject(Ref<Object> go);

    /// x is right and y forward, each from -1 to 1. Expected in every frame while the stick is held.
    void tryToMove(Vec2 moveValue);
    void endMove(Vec2 moveValue);
    void tryToJump();
    void tryToDoubleJump();
    /// Ends the jump if there is something to stand on.
    void tryToCheckEndJump();
    void tryToEndJump();
    void tryStartClimb(Ladder& ladder);
    void attack();

    /// By a swipe's movement in pixels.
    void rotateCamera(Vec2 moveValue);
    void endCameraRotation(Vec2 moveValue);

    Ref<WalkingController> walkController;
    Ref<CameraController> camController;
    Ref<AttackController> attackController;
    Ref<Object> playerObject;
    Ref<CharacterStats> charStats;

private:
    void onStart() override;
    void walk(Vec2 moveValue);
    bool isWalking() const;
    bool mayJump() const;
    bool isInJump() const;
};

}  // namespace qm
