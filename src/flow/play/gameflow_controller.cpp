/*
 * Takes a level from scene start to running play, and handles pausing, popups and resuming.
 * onStart prepares the scene and schedules actualSceneInitialized, which leads through an opening
 * interaction or a delay to actualGameStart and then beginPlay. Pauses go through pauseTime, which
 * may refuse, and popups end in resumeGame, which shows the next queued popup or lets time run
 * again. The flags in GameState decide which of these steps are allowed, so the order in which
 * they are read and cleared matters.
 */
#include "flow/play/gameflow_controller.h"

#include "analytics/analytics_tutorials.h"
#include "analytics/general_stats_counter.h"
#include "character/movement/move_state.h"
#include "character/movement/movement_controller.h"
#include "content/quality/quality_controller.h"
#include "economy/achievements_controller.h"
#include "economy/catalogue/main_characters.h"
#include "economy/daily_bonus/daily_bonus_controller.h"
#include "economy/time_to_upgrade_controller.h"
#include "economy/wallet/gameplay_resources.h"
#include "flow/doors/door_controller.h"
#include "flow/game_state.h"
#include "flow/levels/level_stats_manager.h"
#include "flow/levels/levels.h"
#include "flow/play/object_initializer.h"
#include "flow/play/time_challenge_activator.h"
#include "flow/scoring/point_controller.h"
#include "flow/tutorial/tutorial_singleton.h"
#include "gui/hud/game_gui_controller.h"
#include "gui/localization/string_keys.h"
#include "gui/overlay/info_feedback.h"
#include "platform/audio/audio.h"
#include "platform/scene/type.h"
#include "platform/widgets/localization.h"
#include "promotion/in_house/in_house_ad_display_settings.h"
#include "promotion/rater_controller.h"
#include "promotion/replays/everyplay_controller.h"
#include "promotion/replays/everyplay_replayer.h"
#include "promotion/social/social_controller_pro.h"
#include "world/ambience/music_player.h"
#include "world/interactions/interaction.h"
#include "world/interactions/interaction_controller.h"
#include "world/npc/npc_controller.h"

namespace qm {
namespace {

constexpr float GAME_START_DELAY = 2;
constexpr float TRIGGERS_RETURN_DELAY = 3;

// Time scale and listener settings are global and outlast a scene, so they are restored both when
// a level starts and when play resumes.
void restoreTimeAndSound() {
    Time::setScale(1);
    audio().setListenerVolume(1);
    audio().setListenerPaused(false);
}

}  // namespace

void GameflowController::describe(Type<GameflowController>& type) {
    type.field("initializer", &GameflowController::initializer)
        .field("moveController", &GameflowController::moveController)
        .field("guiController", &GameflowController::guiController)
        .field("interController", &GameflowController::interController)
        .field("doorController", &GameflowController::doorController)
        .field("resourcesController", &GameflowController::resourcesController)
        .field("npcController", &GameflowController::npcController)
        .field("musicPlayer", &GameflowController::musicPlayer)
        .field("timeChallengeActivators", &GameflowController::timeChallengeActivators)
        .method("actualGameStart", &GameflowController::actualGameStart);
}

void GameflowController::onCreate() {
    if (timeChallengeActivators.empty()) timeChallengeActivators = Object::findAll<TimeChallengeActivator>();
}

void GameflowController::onStart() {
    restoreTimeAndSound();
    // Read once and kept, because beginPlay clears the stored flag while this visit still has to
    // count as the first.
    isFirstLaunch = PrefsKeysMain::getFirstLaunch();
    prepareTutorialAndDoors();
    LevelStatsManager::Instance()->startLevelStats();
    // These replace the English defaults from the header, so they must be set before a challenge
    // popup uses them.
    TIME_CHALLENGE_POPUP_TEXT = localize(StringKeys::TIME_CHALLENGE_DESCRIPTION);
    TIME_CHALLENGE_POPUP_TEXT_SHORT = localize(StringKeys::START_TIME_CHALLENGE);
    GameState::Instance()->StartState(PrefsKeys::getTimeChallengeActiv());

    initializer->initializeScene(*this);
    invokeInitializationSaved(QualityController::Instance()->getTimeToLaunchGame());
    moveController->endMove({});

    // The wallet has to be loaded before the HUD reads it, and before actualSceneInitialized
    // checks the gold for an upgrade prompt.
    resourcesController->LoadFromPrefs();
    guiController->setResources(resourcesController->Gold(), resourcesController->Gems());
    if (GameState::Instance()->timeChallenge) {
        deactivateTriggers();
    } else {
        reactivateTC();
    }
    guiController->showHud(false, false, false, false);

    EveryplayController::Instance()->setReplayer(guiController->replayer);
    // Takes over from the menu, which registers itself in the same way, so that post results reach
    // the scene on screen.
    if (const auto social = SocialControllerPro::Instance()) social->setReceiver(this);
    reportLevelOpenedAfterUpgrade();
    onLevelSet();
}

void GameflowController::prepareTutorialAndDoors() {
    const Ref<TutorialSingleton> tutorial = TutorialSingleton::Instance();
    // On a first launch the map doors stay shut and the tutorial gets hold of this controller.
    // Later launches open the doors and switch the tutorial off. The tutorial singleton may be
    // absent in both cases.
    if (isFirstLaunch) {
        if (tutorial) tutorial->setGameFlowController(*this);
        doorController->setMapDoorsEnabled(false);
        doorController->enableDoors(false, LevelParams{PrefsKeys::LevelType::Garden, 0, 0});
    } else {
        enableAllDoors();
        if (tutorial) tutorial->disableTutorial();
    }
}

void GameflowController::enableAllDoors() {
    doorController->setMapDoorsEnabled(true);
    doorController->enableDoors(true, std::nullopt);
}

std::string GameflowController::selectedDogName() {
    const auto& dogs = MainCharacters::Instance()->characters;
    const int selected = PrefsKeys::getSelectedStuff(PrefsKeys::StuffType::Character, 0);
    // The stored index may not fit the list: with three dogs, -1 or 3 yields "unknown". std::ssize
    // is signed, which keeps the comparison with an int free of sign conversion.
    return selected >= 0 && selected < std::ssize(dogs) ? dogs[selected].displayName.c_str() : "unknown";
}

void GameflowController::reportLevelOpenedAfterUpgrade() {
    if (!PrefsKeys::getBoughtNotPlayed()) return;
    // Cleared before reporting, so that only the first level opened after a purchase is counted.
    PrefsKeys::setBoughtNotPlayed(false);
    AnalyticsTutorials::timeToUpgradeLevelOpenedAfter(1, selectedDogName(), Levels::Instance()->getActiveLevel());
}

void GameflowController::setPlayerObject(Ref<Object> go) {
    playerObject = go;
    moveController->setPlayerObject(go);
    interController->setPlayer(go);
    if (npcController) npcController->setPlayerObject(go);
}

void GameflowController::invokeInitializationSaved(float timeToInitialize) {
    invoke(&GameflowController::actualSceneInitialized, timeToInitialize);
}

void GameflowController::actualSceneInitialized() {
    if (musicPlayer && PrefsKeysMain::getMusicVolume() > 0) musicPlayer->playMusic();
    guiController->hideMainLoading();
    MoveState::Instance()->currentMoveState = MoveState::moveState::Walk;

    TimeToUpgradeController::checkConditions(resourcesController->Gold());
    // The check above must run first, as it feeds this answer. When the prompt appears, the
    // opening interaction and the timed start below are both skipped.
    if (TimeToUpgradeController::shouldAppearOnStart()) return showUpgradePrompt();

    GameState::Instance()->initializedScene = true;
    // While this is set, actualGameResume keeps the main HUD hidden.
    GameState::Instance()->cinematicAcive = true;
    const Ref<Interaction> opening = interController->activeInteraction;
    // An opening interaction of type start takes the place of the timed start; any other, or none,
    // leaves it to GAME_START_DELAY.
    if (opening && opening->type == InteractionController::InteractionType::start) {
        interController->startActiveInteraction();
    } else {
        invokeGameStart(GAME_START_DELAY);
    }
    MoveState::Instance()->isMoving = true;
}

void GameflowController::invokeGameStart(float timeToStartGame) {
    invoke(&GameflowController::actualGameStart, timeToStartGame);
}

void GameflowController::actualGameStart() {
    const Ref<TutorialSingleton> tutorial = TutorialSingleton::Instance();
    if (!tutorial) {
        beginPlay();
    } else if (isFirstLaunch) {
        // The tutorial takes the lead while time is held, and beginPlay is not called from here.
        Time::setScale(PAUSED_TIME_SCALE);
        tutorial->nextState();
    }
    AchievementsController::Instance()->UpdateWithLevelStart();
}

void GameflowController::beginPlay() {
    const bool isChallenge = GameState::Instance()->timeChallenge;
    Time::setScale(1);
    // Stored only now that play begins, so a player who quits during the opening still gets a
    // first launch next time.
    PrefsKeysMain::setFirstLaunch(false);
    MoveState::Instance()->currentMoveState = MoveState::moveState::Walk;
    resetClock();
    guiController->showHud(true, isChallenge, false, true);
    guiController->updatePoints(0);
    LevelStatsManager::Instance()->startCountingTime();
    EveryplayController::Instance()->tryToStartRecordingWithRandomThumbnail(5, 25, 60);
    // A challenge needs an activator in the scene; without one, play goes on with no countdown.
    if (isChallenge && !timeChallengeActivators.empty()) startTimeChallengeCount();
}

void GameflowController::toggleInteraction() {
    if (interController->InteractionActive()) {
        interController->stopActiveInteraction();
    } else {
        interController->startActiveInteraction();
        guiController->hideTip();
    }
}

void GameflowController::freezePlay() {
    Time::setScale(PAUSED_TIME_SCALE);
    GameState::Instance()->pausedGame = true;
}

// Returns false and changes nothing while a challenge counts down, while its result is pending or
// once the level is being left. Callers must check the answer before they cover the screen, or a
// popup would stand over running play.
bool GameflowController::pauseTime() {
    const GameState& state = *GameState::Instance();
    if (state.timeChallengeStarting || state.timeChallengeFinished || isLeaving) return false;

    TimeToUpgradeController::checkConditions(0);
    freezePlay();
    // The recording is labelled before it is paused, so that its score is the one at this moment.
    labelRecording(PointController::Instance()->Points());
    EveryplayController::Instance()->pauseRecording();
    // Pairs with startCountingTime in actualGameResume, which keeps paused time out of the level's
    // statistics.
    LevelStatsManager::Instance()->stopCountingTimeAndSave();
    return true;
}

void GameflowController::hideHud() {
    guiController->showHud(false, false, false, false);
    // The door button is not covered by showHud and has to be hidden by a call of its own.
    guiController->showDoorInteractionButton(false);
}

void GameflowController::pauseGame() {
    // Runs ahead of the pause, so a milestone is sent even when the pause is refused.
    GeneralStatsCounter::Instance()->checkAndSendTimeMilestone();
    if (!pauseTime()) return;
    hideHud();
    guiController->showPausePopup(true);
    InHouseAdDisplaySettings::Instance()->enableSpecialEvent("PAUSE");
}

void GameflowController::showDailyReward() {
    GeneralStatsCounter::Instance()->checkAndSendTimeMilestone();
    if (!pauseTime()) return;
    hideHud();
    InfoFeedback::Instance()->showDailyBonus(DailyBonusController::DaysInRow());
}

void GameflowController::showInfoPopup(PopupInfo::infoPopupCloseType closeType, const std::string& text,
                                       PopupInfo::infoPopupPictureType picture, int priority, bool titleOnly,
                                       PopupCallbackManager::popupCallbackMethod callbackMethod, PopupArgs args) {
    guiController->setInfoData(closeType, text, picture, priority, titleOnly, callbackMethod, std::move(args));
    // The order of the two conditions matters. A refused pause must leave the popup in the queue
    // for resumeGame to find, and the HUD goes only when a popup has really come up.
    if (pauseTime() && guiController->showPopupInQueue()) hideHud();
}

void GameflowController::showUpgradePrompt() {
    pauseTime();
    hideHud();
    interController->activeInteraction = {};
    guiController->showUpgradeCharacterPopup();
}

void GameflowController::saveTimeToUpgradePrefs() {
    TimeToUpgradeController::savePrefs();
    const int urgedDog = PrefsKeys::getCharacterForceToBuyIndex(-1);
    // The index falls back to -1 when none is stored. Only dogs 1 and 2 are reported, so -1 and 0
    // pass silently.
    if (urgedDog == 1 || urgedDog == 2) AnalyticsTutorials::timeToUpgradeClicked(urgedDog);
}

void GameflowController::resumeGame() {
    // Every answer to a popup ends in a resume, also one that has just left the level.
    if (GameState::Instance()->timeChallengeStarting || isLeaving) return;

    InHouseAdDisplaySettings::Instance()->disableSpecialEvent();
    // The exchange reads and clears the flag in one step, so one rating question is recorded once,
    // however many resumes follow.
    if (std::exchange(ratemeAvailable, false)) RaterController::saveRaterDisplayed(false);
    // A social popup lies on top of another one. This resume closes just that, and the next one
    // deals with what was beneath.
    if (guiController->isSocialPopupVisible()) return guiController->hideSocialPopup();

    resumeRecording();
    // Time stays frozen while the queue still yields popups. With A on screen and B waiting, the
    // first resume shows B and the second restarts play.
    if (!guiController->showPopupInQueue()) return actualGameResume();
    // Has to come before the next call, which clears timeChallengeFinished.
    if (GameState::Instance()->timeChallengeFinished) guiController->hideDoorInteractionPopup();
    closePauseOrRecordPopup();
}

void GameflowController::actualGameResume() {
    GameState& state = *GameState::Instance();
    restoreTimeAndSound();
    guiController->showHud(!state.cinematicAcive, state.timeChallenge, interController->InteractionButtonVisible(),
                           true);
    state.pausedGame = false;
    LevelStatsManager::Instance()->startCountingTime();

    guiController->hideDoorInteractionPopup();
    const bool doorWasOffered = doorController->PopupWasDisplayed() || doorController->ButtonWasDisplayed();
    // The offer was hidden during the pause. It returns as the small button, and only if the door
    // still has a level to lead to.
    if (doorWasOffered && doorController->GoToLevelData()) guiController->showDoorInteractionButton(true);
    closePauseOrRecordPopup();

    TimeToUpgradeController::checkConditions(resourcesController->Gold());
    // Play may freeze again at once. This comes after closePauseOrRecordPopup, because pauseTime
    // would refuse while timeChallengeFinished was still set. A prompt meant for the start of a
    // level is left to actualSceneInitialized.
    if (TimeToUpgradeController::shouldAppear() && !TimeToUpgradeController::shouldAppearOnStart()) showUpgradePrompt();
}

void GameflowController::closePauseOrRecordPopup() {
    // The flag tells which panel is open: the result of a challenge or the pause popup. Clearing
    // it here also lets pauseTime work again.
    if (!std::exchange(GameState::Instance()->timeChallengeFinished, false))
        return guiController->showPausePopup(false);
    guiController->showRecord(false);
    // The delay gives the player time to move on before the activator can offer the challenge
    // again.
    reactivateTimeChallengeActivator(TRIGGERS_RETURN_DELAY);
}

void GameflowController::cancelReplayOffer() {
    if (!guiController->replayer) return;
    guiController->replayer->stopStopCoroutine();
    guiController->replayer->stopShowFrameCoroutine();
}

void GameflowController::resumeRecording() {
    // The replayer's routines are stopped before it is hidden, so that neither runs on behind the
    // resumed game.
    cancelReplayOffer();
    if (guiController->replayer) guiController->replayer->hideReplayer();
    EveryplayController::Instance()->resumeRecording();
}

void GameflowController::labelRecording(int score) {
    EveryplayController& recorder = *EveryplayController::Instance();
    // A finished recording can still be labelled; with neither a running nor a finished one there
    // is nothing to attach the data to.
    if (!recorder.getRecording() && !recorder.getRecordingFinished()) return;
    recorder.setMetadata("level", Levels::Instance()->getActiveLevelData().displayName);
    recorder.setMetadata("score", std::to_string(score));
}

}  // namespace qm
