/*
 * Turns gameplay moments, such as scene and level launches, scores, stars, quest steps, purchases
 * and play-time milestones, into web hits, custom events of the engine and calls to
 * GameAnalyticsController. Which sinks hear of a moment differs from reporter to reporter, and so
 * do the switches that are read first. Stored counters pick out first occurrences; they are moved
 * after the switches have been checked. Purchases made after a failure also draw on the progress
 * that Levels keeps.
 */
#include <span>

#include <fmt/format.h>

#include "analytics/analytics_controller.h"
#include "analytics/reporting.h"
#include "analytics/sinks/game_analytics_controller.h"
#include "analytics/time_milestones.h"
#include "economy/catalogue/main_characters.h"
#include "flow/levels/levels.h"
#include "multiplayer/player_tier_manager.h"
#include "platform/core/enum_names.h"
#include "state/prefs_keys_multiplayer.h"

namespace qm {

using namespace reporting;

namespace {

/// Spelled as in the counters and labels.
enum class Flow { launched, TCStarted, TCFinished };

// A step number is an index into its table, so the order of the names matters. Entry 0 also stands
// in for numbers outside the table.
constexpr const char* PUPPY_STEPS[] = {"0openLevel", "1puppyMet", "2wrongFood", "3puppyFed"};
constexpr const char* SHED_STEPS[] = {"0openLevel", "1NearShed", "2NearDog", "3DogFed", "4KeyTaken", "5ShedOpen"};

void reportGameflow(const std::string& level, Flow flow, int value) {
    const std::string counter = fmt::format("gameflow{}_{}Total", level, enumName(flow));
    // The two sinks count apart: launching level "A" moves "corvelgameflowA_launchedTotal" here
    // and "gameflowA_launchedTotal" below, so each finds its own first time whatever the other's
    // switch says.
    if (UserSwitches::gameflowReporting.get(ENGINE)) {
        engineEvents().reportLevelGameflow(level, flow == Flow::launched, flow == Flow::TCStarted,
                                           flow == Flow::TCFinished, countFirst("corvel" + counter, value), value,
                                           PrefsKeysMain::getTotalTimePlayed(), PrefsKeysMain::getCurrentVersion(),
                                           PrefsKeysMain::getFirstVersion());
        if (flow == Flow::launched) GameAnalyticsController::reportLevelLaunched(level);
    }
    // The counter comes last in the condition and stands still while a switch is off. A level
    // first launched during that time can still get its "First" hit later.
    if (UserSwitches::gameflowReporting.get(WEB) && enabled(Settings::REPORT_GAMEFLOW) && countFirst(counter, value)) {
        hit("gameflow", level, fmt::format("_{}First", enumName(flow)));
    }
}

void reportQuestStep(const std::string& quest, std::span<const char* const> names, int step) {
    if (!Settings::REPORTING_ENABLED) return;
    const std::string name = names[step >= 0 && step < std::ssize(names) ? step : 0];
    const EventData parameters = {{"gameplayTime", secondsPlayed()}, {"step", name}};
    const float played = PrefsKeysMain::getTotalTimePlayed();
    // Step 2 of "PuppyFood" is counted in "PuppyFood2". The first time adds a web hit, an event
    // named "PuppyFoodOnce" and a special step marked true; the plain reports below go out on that
    // occasion too.
    if (countFirst(quest + std::to_string(step))) {
        hit("Specials", quest, name, secondsPlayed());
        AnalyticsController::SendCorvelAnalyticsEvent(quest + "Once", parameters);
        GameAnalyticsController::reportSpecialStep(quest, name, true, played);
    }
    AnalyticsController::SendCorvelAnalyticsEvent(quest, parameters);
    GameAnalyticsController::reportSpecialStep(quest, name, false, played);
}

// Gives null for a number outside the list, so callers must check. The pointer leads into the
// catalogue's own list and is no copy.
const CharacterData* dogNumbered(int number) {
    const auto& dogs = MainCharacters::Instance()->characters;
    return number >= 0 && number < std::ssize(dogs) ? &dogs[number] : nullptr;
}

// Leaves out the global switch; reportStarsAttempt tests that one itself.
bool attemptsAreReported() {
    return Settings::REPORT_STARS && UserSwitches::starsReportingV2.get(WEB);
}

/// Tells after how many fruitless attempts at a level the player gave in and bought something.
void reportBuyAfterFailure(const LevelParams& level, std::string_view bought, int value) {
    const LevelPrefs& progress = Levels::Instance()->getLevelPrefs(level);
    // With 17 challenges finished and the last new star won at 12, there were 5 fruitless
    // attempts, and the label begins with "Z_0005_failure_buy_".
    const int attempts = progress.timeChallengesFinished - progress.lastNewStarAchievedTCFinished;
    hit(fmt::format("StarsAttempts{}", progress.stars), level.makeString(),
        fmt::format("Z_{:04}_failure_buy_{}", attempts, bought), value);
}

}  // namespace

void AnalyticsController::reportSceneLaunched(const std::string& sceneName) {
    if (!enabled(Settings::REPORT_SCENES)) return;
    GameAnalyticsController::reportSceneLaunched(sceneName);
    SendCorvelAnalyticsEvent("SceneOpen", {{"sceneName", sceneName}});
    // The two sinks above hear of every launch that passes the switch, the web of the first one
    // for each scene name.
    if (UserSwitches::sceneReporting.get(WEB) && countFirst("behavioursceneLaunched" + sceneName)) {
        hit("behaviour", "sceneLaunched", sceneName + "_launchedFirst");
    }
}

// `value` is also the amount added to the stored counters, so one call can report several
// launches.
void AnalyticsController::reportLevelLaunched(const std::string& levelName, int value) {
    reportGameflow(levelName, Flow::launched, value);
}

void AnalyticsController::reportTimeChallenge(const std::string& levelName, bool isFinished, int value) {
    reportGameflow(levelName, isFinished ? Flow::TCFinished : Flow::TCStarted, value);
}

void AnalyticsController::reportTimeChallengeGA(const std::string& level, bool started, bool achievedOneStar,
                                                int score) {
    GameAnalyticsController::reportTimeChallenge(level, started, achievedOneStar, score);
}

void AnalyticsController::reportScore(const std::string& level, int score_int, const std::string& characterName,
                                      bool isRecord) {
    // A score above maxScoreValue is dropped, not clamped. A record goes under "highScore" with a
    // fixed label, another score under "score" with the character's name.
    if (!enabled(Settings::REPORT_SCORE) || score_int > maxScoreValue) return;
    hit(isRecord ? "highScore" : "score", level, isRecord ? "timeChallengeRecord" : characterName, score_int);
}

// Sends the score together with the earlier record and the number of finished challenges. Neither
// a switch nor the score limit of reportScore applies here.
void AnalyticsController::reportScoreAdvanced(const std::string& level, int score_int, const std::string& characterName,
                                              bool isRecord, int lastRecord, int TCFinishedThisLevel) {
    engineEvents().reportScore(level, score_int, lastRecord, isRecord, TCFinishedThisLevel, characterName,
                               PrefsKeysMain::getTotalTimePlayed(), PrefsKeysMain::getCurrentVersion());
}

void AnalyticsController::reportStarsAchieved(const std::string& level, int starsCount, int timeChallengesFinished) {
    // Zero stars pass this check but can reach the engine's sink alone, because the web branch
    // asks for at least one.
    if (!enabled(Settings::REPORT_STARS) || starsCount < 0 || starsCount > 3) return;
    if (UserSwitches::starsReporting.get(WEB) && starsCount > 0) {
        // One star gives "1StarAchievedFirstTime", two give "2StarsAchievedFirstTime".
        const std::string category = fmt::format("{}Star{}AchievedFirstTime", starsCount, starsCount > 1 ? "s" : "");
        hit(category, level, "firstTimeStars", timeChallengesFinished);
    }
    if (UserSwitches::starsReporting.get(ENGINE)) {
        // A selection outside the catalogue does not stop the event; the character is then sent as
        // "unknown".
        const CharacterData* dog = dogNumbered(PrefsKeys::getSelectedStuff(PrefsKeys::StuffType::Character));
        engineEvents().reportStarsAchieved(level, starsCount, timeChallengesFinished,
                                           dog ? dog->displayName.c_str() : "unknown",
                                           PrefsKeysMain::getCurrentVersion(), PrefsKeysMain::getFirstVersion());
    }
}

void AnalyticsController::reportStarsAttempt(const std::string& level, int starsCount, int attemptNr, bool isSuccess) {
    if (!attemptsAreReported() || !Settings::REPORTING_ENABLED || attemptNr < 0) return;
    const CharacterData* dog = dogNumbered(PrefsKeys::getSelectedStuff(PrefsKeys::StuffType::Character));
    // A selection outside the catalogue is measured by the first dog instead, and an empty
    // catalogue leaves the strength at 0.
    if (!dog) dog = dogNumbered(0);
    const int strength = dog ? floorToInt(PlayerTierManager::getCharacterStrength(*dog)) : 0;
    // Each attempt sends two hits, so the "attempt" hits add up to successes plus failures. A won
    // attempt 7 gives "0007_success" and "0007_attempt"; the padding keeps labels in numeric order
    // up to 9999.
    for (const char* outcome : {isSuccess ? "success" : "failure", "attempt"}) {
        hit(fmt::format("StarsAttempts{}", starsCount), level, fmt::format("{:04}_{}", attemptNr, outcome), strength);
    }
}

void AnalyticsController::reportInteractionCompleted(const std::string& interactionID, const std::string& level) {
    if (!enabled(Settings::REPORT_INTERACTIONS) || !UserSwitches::socialReporting.get(WEB)) return;
    // Level and interaction together name the counter, so the same interaction can send one hit in
    // each level.
    if (countFirst("interactions" + level + interactionID))
        hit("interactions", level, interactionID + "_launchedFirst");
}

void AnalyticsController::reportPuppyStep(int step) {
    reportQuestStep("PuppyFood", PUPPY_STEPS, step);
}

void AnalyticsController::reportShedStep(int step) {
    reportQuestStep("OpenShed", SHED_STEPS, step);
}

void AnalyticsController::reportAchievementCompleted(const std::string& id) {
    if (!enabled(Settings::REPORT_ACHIEVEMENTS)) return;
    // Later completions of the same achievement still send a hit, under the "Next" action.
    const bool first = countFirst("leaderboardsAchievementCompletedFirst" + id);
    hit("leaderboards", first ? "AchievementCompletedFirst" : "AchievementCompletedNext", id,
        roundToInt(PrefsKeysMain::getTotalTimePlayed()));
}

void AnalyticsController::reportTimeMilestone(int milestoneIndex) {
    if (!enabled(Settings::REPORT_TIME_MILESTONE) || !UserSwitches::timeMilestoneReporting.get(WEB)) return;
    const std::string milestone = TimeMilestones::getMilestoneName(milestoneIndex);
    // Read once up front, because both the web hits and the custom event below carry these two
    // numbers.
    const int launches = PrefsKeysMain::getLaunchCnt();
    const int activations = PrefsKeysMain::getTotalAppActiveCnt();
    const std::pair<const char*, int> statistics[] = {
        {"TimeChallengesFinished", PrefsKeys::getTimeChallengesFinished()},
        {"TimeChallengesStarted", PrefsKeys::getTimeChallengesStarted()},
        {"AppLaunches", launches},
        {"AppActivations", activations},
        {"GoldCollected", PrefsKeysMain::getTotalGoldCollected()},
        {"GemsCollected", PrefsKeysMain::getTotalGemsCollected()},
        {"multiplayerRoundsStarted", PrefsKeysMultiplayer::getMultiplayerRoundsStarted()},
        {"multiplayerRoundsFinished", PrefsKeysMultiplayer::getMultiplayerRoundsCompleted()},
        {"multiplayerRoundsWon", PrefsKeysMultiplayer::getMultiplayerRoundsWon()},
        {"MultiplayerTimePlayed", multiplayerSecondsPlayed()},
    };
    // One milestone sends ten web hits that differ in label and value alone.
    for (const auto& [label, value] : statistics) hit("TimeMilestone", milestone, label, value);

    // The other sinks take the play times as floats, while the web hit for multiplayer time
    // carries whole seconds.
    const float played = PrefsKeysMain::getTotalTimePlayed();
    const float playedOnline = PrefsKeysMultiplayer::getMultiplayerTotalTimePlayed();
    SendCorvelAnalyticsEvent("TimeMilestone", {{"Milestone", milestone},
                                               {"GameplayTime", played},
                                               {"MultiplayerTime", playedOnline},
                                               {"Launches", launches},
                                               {"Activations", activations}});
    GameAnalyticsController::reportTimeMilestone(milestone, played, playedOnline);
}

void AnalyticsController::reportResourcesReceived(const std::string& sourceCategory, const std::string& sourceName,
                                                  int gold, int gems) {
    if (!Settings::REPORT_RESOURCES_GAMEPLAY) return;
    // Resources of the category "Partial" need both switches on; the rest need the first one.
    if (sourceCategory == "Partial" && !Settings::REPORT_RESOURCES_PARTIAL) return;
    GameAnalyticsController::reportResourcesReceived(sourceCategory, sourceName, gold, gems);
}

// The engine and GameAnalyticsController are told of each purchase, and REPORT_BUY guards the web
// hit alone. The price goes to GameAnalyticsController and to no other sink.
void AnalyticsController::reportBuy(const std::string& category, const std::string& item_name, int gold, int gems) {
    engineEvents().reportBuy(category, item_name, PrefsKeysMain::getTotalTimePlayed(),
                             PrefsKeysMain::getCurrentVersion(), PrefsKeysMain::getFirstVersion());
    GameAnalyticsController::reportItemBought(item_name, category, gold, gems);
    if (Settings::REPORT_BUY) hit("buyItem", category, item_name);
}

void AnalyticsController::reportBuyCat(const std::string& category, int catNr) {
    const CharacterData* dog = dogNumbered(catNr);
    if (!dog) return;
    reportBuy(category, dog->displayName, dog->gold, dog->gems);
    // The extra hit belongs to the level played before, and its value is the rounded strength of
    // the dog just bought.
    if (attemptsAreReported() && Levels::Instance()->getIfLastAttemptWasAFailure()) {
        reportBuyAfterFailure(PrefsKeys::getLevelPreviousPlayed(), "cat",
                              roundToInt(PlayerTierManager::getCharacterStrength(*dog)));
    }
}

void AnalyticsController::reportBuyLevel(const std::string& category, const LevelParams& level) {
    const Ref<Levels> levels = Levels::Instance();
    LevelUnlockRequirments unlockedBy;
    // The order of these conditions matters: `unlockedBy` is meaningful once
    // findUnlockRequirements has succeeded, and the failure check reads its level.
    if (attemptsAreReported() && levels->findUnlockRequirements(level, unlockedBy) &&
        levels->getIfLevelFailed(unlockedBy.level, true)) {
        // The attempts are those at the level that `unlockedBy` names, not at the level being
        // bought.
        reportBuyAfterFailure(unlockedBy.level, "Level", 1);
    }
    const LevelData& bought = levels->getLevelData(level);
    reportBuy(category, level.makeString(), bought.gold, bought.gems);
}

}  // namespace qm
