// The time challenge: its offer, the 3-2-1 count, the clock and the result.

#include "analytics/analytics_controller.h"
#include "analytics/general_stats_counter.h"
#include "backend/cloud_prefs_manager.h"
#include "economy/achievements_controller.h"
#include "economy/time_to_upgrade_controller.h"
#include "economy/wallet/gameplay_resources.h"
#include "flow/game_state.h"
#include "flow/levels/level_stats_manager.h"
#include "flow/levels/levels.h"
#include "flow/loading/loading_controller.h"
#include "flow/play/gameflow_controller.h"
#include "flow/play/time_challenge_activator.h"
#include "flow/scoring/point_controller.h"
#include "flow/tutorial/tutorial_singleton.h"
#include "gui/hud/game_gui_controller.h"
#include "gui/popups/popup_info_priority.h"
#include "platform/audio/audio.h"
#include "promotion/leaderboards/gc_controller.h"
#include "promotion/leaderboards/leaderboard_id_maker.h"
#include "promotion/rater_controller.h"
#include "promotion/replays/everyplay_controller.h"
#include "promotion/social/social_reward_controller.h"
#include "world/interactions/interaction_controller.h"

namespace qm {
namespace {

using LevelKey = PrefsKeys::LevelKey;

constexpr Color URGENT{1, 0, 0};
constexpr int LAST_SECONDS = 3;

/// Blinks through the last ten seconds, and stays red for the last three.
Color clockColor(float secondsLeft) {
    // With whole numbers on the clock, 9, 7 and 5 come out red and 8, 6 and 4 white; from 3 down
    // the second test keeps it red, odd or even.
    const bool blinks = secondsLeft < 10 && truncateToInt(secondsLeft) % 2 == 1;
    return blinks || secondsLeft <= LAST_SECONDS ? URGENT : Color::white();
}

/// Call it after the finish has been counted, and before the result is stored.
void reportStars(const LevelData& level, const TimeChallengeData& result) {
    const std::string name = level.levelParams.makeString();
    const int finished = level.levelPrefs.timeChallengesFinished;
    // A challenge may reach several stars at once: with one star held and three received, stars 2
    // and 3 are reported and star 1 is not.
    for (int star = 1; star <= 3; ++star) {
        if (result.isNewStar(star)) AnalyticsController::reportStarsAchieved(name, star, finished);
    }

    const int starsHeld = result.previousStarsReceived;
    // Attempts are counted from the last new star. If the second star came with finish 4 and this
    // is finish 7, it is attempt 3; with no star held yet, the finish count itself is the attempt.
    // After storeResult a challenge with a new star would give 0 here.
    const int attempt = starsHeld == 0 ? finished : finished - level.levelPrefs.lastNewStarAchievedTCFinished;
    // The report has no stage after the third star: further attempts count as failures of the last one.
    AnalyticsController::reportStarsAttempt(name, std::min(starsHeld, 2), attempt, result.starsReceived > starsHeld);
}

void reportResult(const LevelData& level, const TimeChallengeData& result, const std::string& dog) {
    const std::string name = level.levelParams.makeString();
    AnalyticsController::reportScore(name, result.score, dog, false);
    AnalyticsController::reportTimeChallenge(name, true, 1);
    // The first flag of the two challenge reports runs opposite ways: for a finish the one above
    // gets true and this one false, while startTimeChallenge passes them false and true.
    AnalyticsController::reportTimeChallengeGA(name, false, result.starsReceived > 0, result.score);
    reportStars(level, result);
    if (result.recordAchieved) AnalyticsController::reportScore(name, result.score, dog, true);
    GCController::Instance()->reportScore(LeaderboardIDMaker::getLeaderboardIdForLevel(level.levelParams),
                                          result.score);
}

// Stars only go up: with an equal or lower count both star fields stay as they are. The finish
// count stored beside them must already include this challenge.
void storeResult(LevelData& level, const TimeChallengeData& result) {
    // Changes the level's data in memory and the saved key in one step, so the two cannot drift
    // apart.
    const auto store = [&](int LevelPrefs::*field, LevelKey key, int value) {
        level.levelPrefs.*field = value;
        PrefsKeys::setLevelKeyInt(level.levelParams, key, value);
    };
    if (result.starsReceived > level.levelPrefs.stars) {
        store(&LevelPrefs::stars, LevelKey::Stars, result.starsReceived);
        store(&LevelPrefs::lastNewStarAchievedTCFinished, LevelKey::LastNewStarsAchieved,
              level.levelPrefs.timeChallengesFinished);
    }
    if (result.recordAchieved) store(&LevelPrefs::record, LevelKey::Record, result.score);
}

// The previous record and stars come from the result and not from the level, because storeResult
// may already have overwritten the level's values when showResult calls this.
RecordData recordOf(const LevelData& level, const TimeChallengeData& result) {
    // Having no share reward is a normal case: the reward popup is then switched off, and gold
    // with a value of 0 fills the other two fields.
    const auto shareReward = SocialRewardController::getReward();
    return {
        .points = result.score,
        .oneStarThreshold = level.pointsOneStar,
        .twoStarThreshol = level.pointsTwoStar,
        .threeStarThreshold = level.pointsThreeStar,
        .goldAward = result.goldReceivedForStars,
        .gemAwardFirstStar = result.gemsReceived1Star,
        .gemAwardSecondStar = result.gemsReceived2Star,
        .gemAwardThirdStar = result.gemsReceived3Star,
        .previousRecord = result.previousRecord,
        .previousStars = result.previousStarsReceived,
        .isNewRecord = result.recordAchieved,
        .showRewardPopup = shareReward.has_value(),
        .rewardInGold = !shareReward || shareReward->RewardInGold(),
        .rewardValue = shareReward ? shareReward->RewardValue() : 0,
    };
}

}  // namespace

void GameflowController::reactivateTimeChallengeActivator(float timeToActivate) {
    invoke(&GameflowController::reactivateTC, timeToActivate);
}

void GameflowController::reactivateTC() {
    for (const Ref<TimeChallengeActivator>& trigger : timeChallengeActivators) trigger->activate(*this);
}

void GameflowController::deactivateTriggers() {
    for (const Ref<TimeChallengeActivator>& trigger : timeChallengeActivators) trigger->desactivate();
}

// Offers the challenge in one of two forms, both with the same start callback. Once a challenge
// has been started before, a tip appears and play goes on; until then play stops for a popup.
// During a first launch with the tutorial present nothing is offered.
void GameflowController::timeChallengeActivatorEntered() {
    if (isFirstLaunch && TutorialSingleton::Instance()) return;

    const auto start = PopupCallbackManager::startTimeChallenge;
    if (PrefsKeys::getTimeChallengesStarted() != 0) {
        return guiController->showTip(true, false, TIME_CHALLENGE_POPUP_TEXT_SHORT, 0, start, {this});
    }
    freezePlay();
    hideHud();
    guiController->setInfoData(PopupInfo::infoPopupCloseType::Ok, TIME_CHALLENGE_POPUP_TEXT,
                               PopupInfo::infoPopupPictureType::FirstTimeChallenge,
                               PopupInfoPriority::POPUP_PRIOTITY_TIME_CHALLENGE, false, start, {this});
    guiController->showInfoPopup(true);
}

void GameflowController::timeChallengeActivatorLeft() {
    guiController->hideTip();
}

// Begins the count, not the clock. The starting flag covers the count and isInvoking covers the
// running clock; startTimeChallenge clears the first and starts the second within one call, so
// there is no gap for a second start.
void GameflowController::startTimeChallengeCount() {
    // The tip can be tapped again while it slides away, and a second clock would halve the challenge.
    if (GameState::Instance()->timeChallengeStarting || isInvoking(&GameflowController::countTime)) return;

    guiController->hideTip();
    if (const Ref<LoadingController> loading = LoadingController::Instance()) loading->hideLoadingForce();
    EveryplayController::Instance()->restartRecording();
    GeneralStatsCounter::Instance()->addTimeChallengesStarted(1);

    freezePlay();
    GameState::Instance()->timeChallengeStarting = true;
    // With the triggers off, walking through the spot brings up no new offer until reactivateTC
    // turns them on again.
    deactivateTriggers();
    startRoutine(Countdown());
}

// Runs as a routine, one step per real second, and calls startTimeChallenge itself once the last
// number has had its second. The 0 is not shown.
Routine GameflowController::Countdown() {
    for (currentCountdown = TIME_CHALLENGE_COUNTDOWN_CNT; currentCountdown > 0; --currentCountdown) {
        guiController->showCountDown(std::to_string(currentCountdown));
        audio().play("beep_one", 0.25f);
        co_await realSeconds(1);  // the count must run while the game stands still
    }
    audio().play("beep_end", 0.15f);
    startTimeChallenge();
    // This delay runs on game time, which moves again because startTimeChallenge has just set the
    // scale to 1; the start word stays up for about a second.
    invoke(&GameflowController::sendEmptyStringsAfterCountdown, 1);
}

void GameflowController::sendEmptyStringsAfterCountdown() {
    guiController->showCountDown("");
}

void GameflowController::startTimeChallenge() {
    guiController->showCountDown(TIME_CHALLENGE_START_STRING);
    guiController->hideBigLabel();

    GameState& state = *GameState::Instance();
    Time::setScale(1);
    state.pausedGame = false;
    // The count's flag gives way to timeChallenge, which the exits read to decide whether to ask
    // before leaving.
    state.timeChallengeStarting = false;
    state.timeChallenge = true;
    resetClock();
    startTimer();
    guiController->showHud(true, true, interController->InteractionButtonVisible(), true);

    LevelStatsManager::Instance()->increaseTimeChallengesStarted();
    const std::string level = Levels::Instance()->getActiveLevel().makeString();
    AnalyticsController::reportTimeChallenge(level, false, 1);
    AnalyticsController::reportTimeChallengeGA(level, true, false, 1);
    PointController::Instance()->createActiveTimeChallengeData();
}

void GameflowController::resetClock() {
    currentTime = TIME_CHALLENGE_DURATION;
    guiController->updateTimer(formatTime(currentTime), Color::white());
}

// The first tick comes a full second after the start, so the whole duration is shown for its own
// second. The ticks repeat until endTimeChallenge cancels them.
void GameflowController::startTimer() {
    invokeRepeating(&GameflowController::countTime, 1, 1);
}

// The label is updated before the end is handled, so it is already at 00:00 when the result is
// prepared. The ticks at 3, 2 and 1 play the clock sound, and the one at 0 the end sound instead.
void GameflowController::countTime() {
    currentTime -= 1;
    guiController->updateTimer(formatTime(currentTime), clockColor(currentTime));
    if (currentTime <= 0) {
        audio().play("gentle_end");
        endTimeChallenge();
    } else if (currentTime <= LAST_SECONDS) {
        audio().play("clock_loop");
    }
}

void GameflowController::endTimeChallenge() {
    using Source = PrefsKeysMain::ResourcesSource;
    // Stops the repeating tick first; left running, it would count on below zero and end the
    // challenge a second time.
    cancelInvoke(&GameflowController::countTime);
    enableAllDoors();

    LevelData& level = Levels::Instance()->getActiveLevelData();
    const TimeChallengeData result = PointController::Instance()->saveAndGetTimeChallengeFinishedData();
    // Needs the record and stars as they stood before this challenge, which storeResult is about
    // to replace.
    const std::vector<RewardData> rewards = Levels::Instance()->getRewardsFromScore(
        level.levelPrefs.record, level.levelPrefs.stars, result.score, level.levelParams);
    const std::string dog = selectedDogName();

    // Must come before reportResult and storeResult, which both read the finish count with this
    // challenge included.
    LevelStatsManager::Instance()->increaseTimeChallengesFinished();
    reportResult(level, result, dog);
    storeResult(level, result);
    resourcesController->addGems(result.gemsForStars(), false, Source::TimeChallege);
    resourcesController->addGold(result.goldReceivedForStars, false, Source::TimeChallege);
    LevelStatsManager::Instance()->stopCountingTimeAndSave();

    // With timeChallenge off and timeChallengeFinished on, endVisit does not save the points a
    // second time and exitToMenu leaves without asking.
    GameState::Instance()->timeChallenge = false;
    GameState::Instance()->timeChallengeFinished = true;
    AnalyticsController::reportScoreAdvanced(level.levelParams.makeString(), result.score, dog, result.recordAchieved,
                                             result.previousRecord, level.levelPrefs.timeChallengesFinished);
    GeneralStatsCounter& lifetime = *GeneralStatsCounter::Instance();
    lifetime.checkAndSendTimeMilestone();
    lifetime.addTimeChallengesFinished(1);
    lifetime.addTotalPointsTimeChallenge(result.score);

    // The popups of the rating question and of the rewards wait in the queue until the record popup is closed.
    showResult(level, result);
    queueRatingQuestion(result);
    TimeToUpgradeController::checkConditions(resourcesController->Gold());
    for (const RewardData& reward : rewards) resourcesController->addReward(reward, Source::None, false, false);
    AchievementsController::Instance()->CheckGeneralLevelAchievements();
    CloudPrefsManager::Instance()->timeChallengeEnd();
}

void GameflowController::showResult(const LevelData& level, const TimeChallengeData& result) {
    hideHud();
    freezePlay();
    guiController->setRecordData(recordOf(level, result));
    labelRecording(result.score);
    guiController->showRecord(true);
}

// The answer is kept in ratemeAvailable even when it is no.
void GameflowController::queueRatingQuestion(const TimeChallengeData& result) {
    ratemeAvailable = RaterController::shouldAskForRater(result.recordAchieved, result.starsReceived);
    if (!ratemeAvailable) return;
    showInfoPopup(PopupInfo::infoPopupCloseType::YesNo, "", PopupInfo::infoPopupPictureType::RateOurGame,
                  PopupInfoPriority::POPUP_PRIOTITY_RATER, false, PopupCallbackManager::ratemeYesClicked);
}

}  // namespace qm
