/*
 * Turns the reporters' calls into design, resource and progression events and passes them straight
 * to analyticsSinks(). Design ids are built by design(), which joins their parts with colons, and
 * currency amounts go through resources(), which sends one event per currency. Several reports
 * send the same fact under two ids with the parts in a different order, so that it can be grouped
 * either way. Nothing is kept between calls.
 */
#include "analytics/sinks/game_analytics_controller.h"

#include <fmt/format.h>

#include "platform/core/math.h"
#include "platform/services/analytics_sinks.h"
#include "state/static_helpers.h"

namespace qm {

namespace {

// The parts {"Gameflow", "Farm", "Launched"} become "Gameflow:Farm:Launched". A part may hold
// colons itself and then spans several levels. The parts are views, so temporaries such as a
// std::to_string() result must last until the id is built; they do when written inside the call.
// Without a value the event goes out with none, which differs from a value of 0.
void design(std::initializer_list<std::string_view> parts, std::optional<float> value = {}) {
    analyticsSinks().designEvent(fmt::format("{}", fmt::join(parts, ":")), value);
}

// Amounts below 1 send nothing, so 5 gold and 0 gems give a single "Gold" event, and a negative
// amount is dropped instead of being reported as a reverse flow.
void resources(ResourceFlow flow, int gold, int gems, const std::string& itemType, const std::string& itemId) {
    if (gold >= 1) analyticsSinks().resourceEvent(flow, "Gold", static_cast<float>(gold), itemType, itemId);
    if (gems >= 1) analyticsSinks().resourceEvent(flow, "Gems", static_cast<float>(gems), itemType, itemId);
}

}  // namespace

void GameAnalyticsController::setCustomDimension(int index, const std::string& name) {
    // The 1 and 2 in the log texts mark before and after the sink's call, not the slot, which is
    // `index`. If only the first line appears, the call did not return normally.
    StaticHelpers::Log("setCustomDimension1");
    analyticsSinks().setGameDimension(index, name == "NONE" ? std::nullopt : std::optional(name));
    StaticHelpers::Log("setCustomDimension2");
}

void GameAnalyticsController::reportSceneLaunched(const std::string& sceneName) {
    design({"Gameflow2:Launched:SCENE", sceneName});
}

// The first id puts the level ahead of the step and the second puts it last: one lets you read all
// steps of a level, the other compares levels within a step.
void GameAnalyticsController::reportLevelLaunched(const std::string& level) {
    design({"Gameflow", level, "Launched"});
    design({"Gameflow2:Launched:LEVEL", level});
}

void GameAnalyticsController::reportTimeChallenge(const std::string& level, bool started, bool achievedOneStar,
                                                  int score) {
    using enum ProgressionStatus;
    // `started` is tested first, so `achievedOneStar` counts only at the end of a challenge. The
    // score is passed along in all three cases, the start included.
    analyticsSinks().progressionEvent(started           ? Start
                                      : achievedOneStar ? Complete
                                                        : Fail,
                                      "TimeChallenge", level, score);
    // Makes the same choice as the status above, and the two must stay in step. A star on level
    // "Farm" gives Complete, "Gameflow:Farm:CompletedTC:Succeeded" and
    // "Gameflow2:CompletedTC:Succeeded:Farm".
    const char* step = started ? "StartedTC" : achievedOneStar ? "CompletedTC:Succeeded" : "CompletedTC:Failed";
    design({"Gameflow", level, step});
    design({"Gameflow2", step, level});
}

void GameAnalyticsController::reportSpecialStep(const std::string& quest, const std::string& stepName, bool once,
                                                float gameplayTime) {
    design({once ? "SpecialOnce" : "Special", quest, stepName}, gameplayTime);
}

void GameAnalyticsController::reportTimeMilestone(const std::string& milestone, float gameplayTime,
                                                  float multiplayerTime) {
    // The value is multiplayer time relative to gameplay time: 900 of 3600 gives 0.25. A gameplay
    // time of zero or less is replaced by 1 to avoid dividing by it, and the value is then the
    // multiplayer time itself.
    design({"TimeMilestone", milestone, "Free"}, multiplayerTime / (gameplayTime > 0 ? gameplayTime : 1));
}

void GameAnalyticsController::reportAd(const std::string& step, const std::string& network, int displayCnt) {
    // The count is part of the id, not the event's value, so each count makes an id of its own.
    design({"Ad", step, network, std::to_string(displayCnt)});
}

void GameAnalyticsController::reportResourcesReceived(const std::string& sourceCategory, const std::string& sourceName,
                                                      int gold, int gems) {
    resources(ResourceFlow::Source, gold, gems, sourceCategory, sourceName);
}

void GameAnalyticsController::reportItemBought(const std::string& itemName, const std::string& itemCategory, int gold,
                                               int gems) {
    resources(ResourceFlow::Sink, gold, gems, itemCategory, itemName);
    // Sent whatever the price, so an item that costs nothing still counts as bought although
    // resources() sends no event for it.
    design({"BuyItem", itemCategory, itemName});
}

void GameAnalyticsController::reportButtonShown(float gameplayTime, const std::string& missionCompletedID) {
    design({"Missions:SeenButton"}, gameplayTime);
}

void GameAnalyticsController::reportSeenPanel(const std::string& placement, float gameplayTime,
                                              const std::string& missionCompletedID) {
    design({"Missions:SeenPanel", placement, missionCompletedID}, gameplayTime);
}

void GameAnalyticsController::reportMissionActivated(const std::string& id, int missionsCompleted, float gameplayTime) {
    design({"Missions:Activated", id}, gameplayTime);
    // Carries the count ahead of the mission, as in "Missions:ActivatedCnt:4:M7", which shows the
    // missions activated at each stage of progress.
    design({"Missions:ActivatedCnt", std::to_string(missionsCompleted), id}, gameplayTime);
    analyticsSinks().progressionEvent(ProgressionStatus::Start, "Missions", id);
}

void GameAnalyticsController::reportMissionCompleted(const std::string& id, int missionsCompleted, float duration) {
    design({"Missions:Completed", id}, duration);
    design({"Missions:CompletedCnt", std::to_string(missionsCompleted), id}, duration);
    // Uses the same "Missions" and id pair as the Start event in reportMissionActivated(), so keep
    // the two alike. The score is a whole number, rounded down: a duration of 12.9 gives 12, while
    // the design events above keep the fraction.
    analyticsSinks().progressionEvent(ProgressionStatus::Complete, "Missions", id, floorToInt(duration));
}

}  // namespace qm
