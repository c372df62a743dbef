#pragma once

#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"
#include "state/level_params.h"

namespace qm {

class GameflowController;
class MovementController;
struct Gesture;

/// The one way in which keys, touches, pads and screen buttons reach a level.
class InputController : public Component {
public:
    static void describe(Type<InputController>& type);

    /// Whether a pause, a popup or the tutorial has stopped the game. Screen buttons are hidden then, but keys and pads
    /// have to ask.
    static bool playStandsStill();

    // These act in single player and in multiplayer alike. Directions have x right and y forward; swipes are pixels.
    void move(Vec2 moveDirection);
    void endMove(Vec2 moveDirection);
    void jump();
    void doubleJump();
    void attack1();
    void processSwipe(Vec2 moveDirection);
    void endSwipeWithValue(Vec2 moveDirection);
    void saveTimeToUpgradePrefs();
    /// In multiplayer, asks whether to quit.
    void pause();

    // These do nothing in multiplayer.
    void resume();
    void togglePause();
    void interactionPressed();
    void playRecording();
    void restartGame();
    void restartTimeChallenge();
    void openDoors();
    /// For one key that serves both: the interaction in reach, or else the door.
    void useWhatIsInReach();
    void unlockLevel(int gemCost, LevelParams levelToUnlock);
    void getTimeChallengeForThisLevel(LevelParams levelRequired);
    void FBPressed();
    void TWPressed();
    void exitToMenu();
    /// A tap on a nearby challenge marker offers its challenge.
    void singleTap(const Gesture& gesture);

    Ref<MovementController> moveController;
    Ref<GameflowController> gameflowController;

private:
    /// Empty in multiplayer.
    Ref<GameflowController> soloLevel() const;

    LayerMask timeChallengeLayer;
};

}  // namespace qm
