#pragma once

#include <string>
#include <vector>

#include "flow/play/gameflow_controllers_base.h"
#include "gui/popups/popup_callback_manager.h"
#include "gui/popups/popup_info.h"
#include "platform/scene/event.h"
#include "promotion/social/social_controller_interface.h"
#include "state/level_params.h"

namespace qm {

class DoorController;
class GameGUIController;
class GameplayResources;
class InteractionController;
class MovementController;
class MusicPlayer;
class NPCController;
class ObjectInitializer;
class TimeChallengeActivator;
struct LevelData;
struct TimeChallengeData;

/// Owns single-player play from the start of a level's scene until the player leaves it. It has no per-frame step:
/// timed calls, buttons and popups drive it. The challenge, the exits and sharing each have their own source file.
class GameflowController final : public GameflowControllersBase, public SocialControllerInterface {
public:
    static constexpr float TIME_CHALLENGE_DURATION = 120;
    static constexpr int TIME_CHALLENGE_COUNTDOWN_CNT = 3;
    static constexpr const char* TIME_CHALLENGE_START_STRING = "GO!";

    using OnLevelSet = Event<>;

    static void describe(Type<GameflowController>& type);

    // Starting.
    void setPlayerObject(Ref<Object> go) override;
    void invokeInitializationSaved(float timeToInitialize) override;
    void actualSceneInitialized() override;
    void invokeGameStart(float timeToStartGame) override;
    void actualGameStart() override;

    // Playing and pausing.
    void toggleInteraction() override;
    void pauseGame() override;
    bool pauseTime() override;
    void hideHud() override;
    void resumeGame() override;
    void showDailyReward();
    /// Queues a popup and pauses for it. When the pause is refused, it waits for the next resume.
    void showInfoPopup(PopupInfo::infoPopupCloseType closeType, const std::string& text,
                       PopupInfo::infoPopupPictureType picture, int priority, bool titleOnly = false,
                       PopupCallbackManager::popupCallbackMethod callbackMethod = nullptr, PopupArgs args = {});
    /// Stores that the upgrade prompt was accepted.
    static void saveTimeToUpgradePrefs();

    // The time challenge.
    void timeChallengeActivatorEntered() override;
    void timeChallengeActivatorLeft();
    void startTimeChallengeCount() override;
    void startTimeChallenge() override;
    void sendEmptyStringsAfterCountdown() override;
    void startTimer() override;
    void countTime() override;
    void endTimeChallenge() override;
    void reactivateTimeChallengeActivator(float timeToActivate) override;
    void reactivateTC() override;
    /// The seconds left in it.
    float timeLeft() const { return currentTime; }

    // Leaving.
    void openLevel(LevelParams levelToOpen, bool autoTimeChallenge);
    void restartLevel();
    void restartTimeChallenge();
    /// Asks first during a challenge.
    void exitToMenu();
    void actualExitToMenu();
    void actualExitToChooseLevel();
    void stopMusic();
    void finishRecording();

    // Doors and locked levels.
    void openDoors();
    void openDoorLevel();
    /// Buys a level and opens it, if the wallet holds the gems.
    void unlockLevel(int gemCost, LevelParams levelToUnlock);
    /// Offers the challenge of this level or, while that is locked too, of the nearest open one before it.
    void getTimeChallengeForThisLevel(LevelParams levelRequired);
    void findTimeChallengeForThisLevel(LevelParams level, int maxRecursions);

    // Sharing.
    void FBPressed();
    void TWPressed();
    void playRecording();
    void authorizationFailed() override;
    void postSuccess() override;
    void postCanceled() override;
    void postFailed() override;

    /// Raised once, at the end of the start step, when the dog exists.
    OnLevelSet onLevelSet;

    Ref<ObjectInitializer> initializer;
    Ref<MovementController> moveController;
    Ref<GameGUIController> guiController;
    Ref<InteractionController> interController;
    Ref<DoorController> doorController;
    Ref<GameplayResources> resourcesController;
    Ref<NPCController> npcController;  ///< optional
    Ref<MusicPlayer> musicPlayer;      ///< optional
    /// When data lists none, these are all that the scene has.
    std::vector<Ref<TimeChallengeActivator>> timeChallengeActivators;
    Ref<Object> playerObject;

private:
    void onCreate() override;
    void onStart() override;

    /// For reports.
    static std::string selectedDogName();

    void prepareTutorialAndDoors();
    void enableAllDoors();
    void reportLevelOpenedAfterUpgrade();
    void beginPlay();
    void freezePlay();
    void showUpgradePrompt();
    void actualGameResume();
    void closePauseOrRecordPopup();
    void cancelReplayOffer();
    void resumeRecording();
    void labelRecording(int score);

    void deactivateTriggers();
    Routine Countdown();
    void resetClock();
    void showResult(const LevelData& level, const TimeChallengeData& result);
    void queueRatingQuestion(const TimeChallengeData& result);

    void endVisit();
    void exitTo(const char* sceneName);
    void askToAbortChallenge(PopupCallbackManager::popupCallbackMethod onYes);
    void closeLockedDoorPopup();
    void offerChallengeOf(LevelParams level);

    bool isLeaving = false;  // another scene loads at the end of this frame
    bool isFirstLaunch = false;
    bool ratemeAvailable = false;  // the rating question is queued or on screen
    float currentTime = 0;
    int currentCountdown = 0;
    std::string TIME_CHALLENGE_POPUP_TEXT = " Score as many points as possible in 2 minutes";
    std::string TIME_CHALLENGE_POPUP_TEXT_SHORT = "Start Time Challenge?";
};

}  // namespace qm
