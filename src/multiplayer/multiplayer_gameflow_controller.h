#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qm {

class GameGUIController;
class MovementController;
class MusicPlayer;
class NetworkGameStateMachine;
class PanelAnimationInfo;

/// Owns a level while it is played in a room: starts it, gives the round's components their part of the HUD, and
/// leaves it. It holds none of the round's state.
class MultiplayerGameflowController : public Component {
public:
    static void describe(Type<MultiplayerGameflowController>& type);
    /// Empty outside a multiplayer level.
    static Ref<MultiplayerGameflowController> Instance();
    /// As in "02:05".
    static std::string formatTime(float time);

    Ref<MovementController> MoveController() const { return moveController; }

    // Starting. Delays are in seconds of game time.
    void initialize(Ref<MusicPlayer> music);
    void invokeInitializationSaved(float timeToInitialize);
    void actualSceneInitialized();
    void invokeGameStart(float timeToStartGame);
    void actualGameStart();

    // For the round.
    void restartRound();
    void showCountdown(const std::string& value);
    void showHUD(bool show, bool round);
    /// Shows the controls and the clock, whatever the flag.
    void showTimmer(bool show);

    // Leaving. The game goes on behind the quit panel.
    void showQuitGamePanel(bool show);
    void resumeGamePressed() { showQuitGamePanel(false); }
    void quitGamePressed();
    /// To the multiplayer selection, which shows the message.
    void quitWithError(const std::string& errorMsg);
    /// The same, as an offer to rejoin.
    void quitWithErrorAndReconnect(const std::string& errorMsg, const std::string& roomName);

private:
    void onCreate() override;

    void reportLevelOpenedAfterUpgrade() const;
    void showStartingHud() const;
    void leaveFor(const char* sceneName);

    Ref<PanelAnimationInfo> MultiplayerQuitPanel;

    Ref<MovementController> moveController;
    Ref<NetworkGameStateMachine> gameStateMachine;
    Ref<GameGUIController> guiController;
    Ref<MusicPlayer> musicPlayer;  // optional
    Ref<Object> playerObject;

    // The last delays used, and the real time at which the set-up was asked for.
    float timeToInitializeGame = 1;
    float timeToStartGameForCoroutine = 1;
    float startTime = 0;
    /// Where the clock stands when the game starts; a room's clock is the round's, so this stays at zero.
    float currentTime = 0;
};

}  // namespace qm
