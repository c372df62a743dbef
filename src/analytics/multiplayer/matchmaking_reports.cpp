/*
 * Reports the matchmaking steps of quick play and custom games, from an attempt to its success or
 * failure. A method first hands its arguments to an engine event, then describes the same step as
 * a Step and passes it to report. From there the step can reach reportBlock twice, over all
 * regions and for the given one, and the counter of each pass decides between the "First" and
 * "Next" labels. The Settings switches are tested on the way down, so the public methods hold no
 * conditions and just choose the extras.
 */
#include <fmt/format.h>

#include "analytics/multiplayer/multiplayer_analytics_controller.h"
#include "analytics/reporting.h"
#include "state/level_params.h"

namespace qm {

using namespace reporting;

namespace {

// These name the bare bool arguments of the engine events, which take several bools per call;
// swapping two of them would still compile.
constexpr bool CREATE = true;
constexpr bool JOIN = false;
constexpr bool QUICK = true;
constexpr bool CUSTOM = false;
// Passed as the level where a method receives none, as in a join attempt or a failed creation.
constexpr const char* NO_LEVEL = "undefined";

/// A further hit in a step's category and action.
struct Extra {
    std::string label;
    int value;
    // Set when the extra is built and tested when it is sent, so a block can list an extra whose
    // setting is off.
    bool enabled = true;
};

/// What a step adds to its "First" or "Next" hit.
struct Block {
    // Sent on the first count, whether or not REPORT_MULTIPLAYER_DETAILS is on.
    std::vector<Extra> afterFirst;
    // Sent after "Next" or "Total", so it needs REPORT_MULTIPLAYER_DETAILS. In a step with
    // countsTotal that includes the first time.
    std::vector<Extra> afterNext;
    // Sent on the first time and on repeats alike, even with the details setting off. An extra
    // that depends on that setting must carry it in `enabled`.
    std::vector<Extra> closing;
};

/// A step of matchmaking. It is reported twice, with a counter each: over all regions, and for the player's.
struct Step {
    // Also part of the counter's key, so a new name starts a new count. The steps below name their
    // members in braces, which C++ accepts only in the order declared here.
    std::string action;
    int value = 1;
    bool countsTotal = false;  // says "Total" every time, in place of "Next" on repeats
    // An empty block adds no extras, but the step's own "First", "Next" or "Total" hit still goes
    // out.
    Block plain;
    Block regional;
};

// Sends the hits of one pass in a fixed order: "First" with its extras, then "Next" or "Total"
// with theirs, then the closing ones. With details on, an ordinary step sends "First" once and
// "Next" from then on, while a countsTotal step sends "First" and "Total" the first time and
// "Total" later.
void reportBlock(const Step& step, const Block& block, const std::string& category, const std::string& counter) {
    const auto send = [&](const std::vector<Extra>& extras) {
        for (const Extra& extra : extras) {
            if (extra.enabled) hit(category, step.action, extra.label, extra.value);
        }
    };
    // Asked once and kept, because both conditions below must judge by the same answer. It comes
    // before the details test, so the first time is recognised with that setting off too.
    const bool first = countFirst(counter);
    if (first) {
        hit(category, step.action, "First", step.value);
        send(block.afterFirst);
    }
    if (Settings::REPORT_MULTIPLAYER_DETAILS && (step.countsTotal || !first)) {
        hit(category, step.action, step.countsTotal ? "Total" : "Next", step.value);
        send(block.afterNext);
    }
    send(block.closing);
}

// Runs the pass over all regions, then the regional one. REPORT_MULTIPLAYER stops both, and
// REPORT_MULTIPLAYER_REGIONS stops just the second.
void report(const Step& step, const std::string& region) {
    if (!Settings::REPORT_MULTIPLAYER) return;
    const char* category = MultiplayerAnalyticsController::multiplayerBehaviourTag;
    reportBlock(step, step.plain, category, category + step.action);
    if (!Settings::REPORT_MULTIPLAYER_REGIONS) return;
    // The region is in the key as well as the category. A player who joined in "eu" and now joins
    // in "us" gets "Next" from the pass above but "First" in the category
    // "MultiplayerBehaviourFlow_us".
    reportBlock(step, step.regional, fmt::format("{}_{}", category, region), category + step.action + region);
}

// Hit values are ints, so a wait is scaled before rounding: 1.25 seconds becomes 1250, where
// rounding first would lose the fraction.
int milliseconds(float seconds) {
    return roundToInt(seconds * 1000);
}

// The label says "Next", which is why this extra is placed in afterNext.
Extra pingExtra(float ping) {
    return {"NextPing", roundToInt(ping)};
}

// The level is the label and the wait in milliseconds the value, so waits can be compared by
// level.
Extra levelExtra(const LevelParams& level, int wait) {
    return {level.makeString(), wait, Settings::REPORT_MULTIPLAYER_LEVELS};
}

// Needs both settings. In afterNext the details test is already made by reportBlock, but in
// closing nothing else makes it.
Extra errorExtra(float ping, const std::string& error) {
    return {"Error " + error, roundToInt(ping),
            Settings::REPORT_MULTIPLAYER_ERRORS && Settings::REPORT_MULTIPLAYER_DETAILS};
}

// The first failure sends just "First"; the ping and the error text follow from the second one on.
Block failureBlock(float ping, const std::string& error) {
    return {.afterNext = {pingExtra(ping), errorExtra(ping, error)}};
}

// Puts the error in closing for the pass over all regions, so even the first failure names it,
// while the regional pass adds it on repeats. With all settings on, a first failure after 2
// seconds at ping 80 sends "First" 2000 and the error with 80, then the regional "First" 2000.
Step customFailure(const std::string& action, float seconds, float ping, const std::string& error) {
    return {.action = action,
            .value = milliseconds(seconds),
            .plain = {.closing = {errorExtra(ping, error)}},
            .regional = failureBlock(ping, error)};
}

}  // namespace

void MultiplayerAnalyticsController::reportQuickPlayJoinAttempt(const std::string& regionCode, float ping,
                                                                bool isTimeChallenge, int tier) {
    engineEvents().reportAttemptedToJoinOrCreateGame(regionCode, JOIN, ping, QUICK, tier, isTimeChallenge, false,
                                                     NO_LEVEL);
    report({.action = "QuickPlayTryJoin"}, regionCode);
}

void MultiplayerAnalyticsController::reportQuickPlayJoinSuccess(const std::string& regionCode, float ping,
                                                                float waitTimeSeconds, bool isTimeChallenge, int tier,
                                                                const LevelParams& level, int playerCnt) {
    engineEvents().reportStartedMultiGame(regionCode, JOIN, ping, QUICK, tier, isTimeChallenge, false, waitTimeSeconds,
                                          level.makeString());
    const int wait = milliseconds(waitTimeSeconds);
    // With 3 players after 1.25 seconds, the first success sends "First" 1250 and "FirstPlayers"
    // 3. A later one with details on sends "Next" 1250, the ping, "NextPlayers" 3 and, if levels
    // are reported, the level with 1250. The regional pass has no extras.
    report({.action = "QuickPlayJoinSuccess",
            .value = wait,
            .plain = {.afterFirst = {{"FirstPlayers", playerCnt}},
                      .afterNext = {pingExtra(ping), {"NextPlayers", playerCnt}, levelExtra(level, wait)}}},
           regionCode);
}

void MultiplayerAnalyticsController::reportQuickPlayJoinFailure(const std::string& regionCode, float ping,
                                                                float waitTimeSeconds, bool isTimeChallenge, int tier,
                                                                const std::string& errorCode) {
    const int wait = milliseconds(waitTimeSeconds);
    engineEvents().reportFailedToJoinQuickPlay(regionCode, ping, tier, isTimeChallenge, static_cast<float>(wait),
                                               errorCode);
    // One block serves both passes, so the region's category gets the same extras, each pass going
    // by its own counter.
    const Block failure = failureBlock(ping, errorCode);
    report({.action = "QuickPlayJoinFailure", .value = wait, .plain = failure, .regional = failure}, regionCode);
}

void MultiplayerAnalyticsController::reportQuickPlayCreateAttempt(bool connected, const std::string& regionCode,
                                                                  float ping, float waitTimeSeconds) {
    engineEvents().reportAttemptedToCreateQuickPlay(regionCode, waitTimeSeconds, connected, ping);
    report({.action = "QuickPlayTryCreate", .value = milliseconds(waitTimeSeconds)}, regionCode);
}

void MultiplayerAnalyticsController::reportQuickPlayCreateSuccess(const std::string& regionCode, float ping,
                                                                  float waitTimeSeconds, bool isTimeChallenge, int tier,
                                                                  const LevelParams& level) {
    engineEvents().reportStartedMultiGame(regionCode, CREATE, ping, QUICK, tier, isTimeChallenge, false,
                                          waitTimeSeconds, level.makeString());
    const int wait = milliseconds(waitTimeSeconds);
    const Block plain{.afterNext = {pingExtra(ping), levelExtra(level, wait)}};
    report({.action = "QuickPlayCreateSuccess", .value = wait, .plain = plain}, regionCode);
}

void MultiplayerAnalyticsController::reportQuickPlayCreateFailure(const std::string& regionCode, float ping,
                                                                  float waitTimeSeconds, bool isTimeChallenge, int tier,
                                                                  const std::string& errorCode) {
    engineEvents().reportFailedToStartMultiGame(regionCode, CREATE, ping, QUICK, tier, isTimeChallenge, false,
                                                waitTimeSeconds, errorCode, NO_LEVEL);
    const int wait = milliseconds(waitTimeSeconds);
    const Block failure = failureBlock(ping, errorCode);
    report({.action = "QuickPlayCreateFailure", .value = wait, .plain = failure, .regional = failure}, regionCode);
}

void MultiplayerAnalyticsController::reportCustomGameCreateAttempt(const std::string& regionCode, float ping,
                                                                   bool isPrivate, bool isTimeChallenge, int tier,
                                                                   const LevelParams& level) {
    engineEvents().reportAttemptedToJoinOrCreateGame(regionCode, CREATE, ping, CUSTOM, tier, isTimeChallenge, isPrivate,
                                                     level.makeString());
    // No wait exists yet, so the value stays 1. As countsTotal is set, "Total" marks each attempt
    // while details are on.
    report({.action = "CustomGameTryCreate", .countsTotal = true}, regionCode);
}

void MultiplayerAnalyticsController::reportCustomGameCreateSuccess(const std::string& regionCode, float ping,
                                                                   float waitTimeSeconds, bool isTimeChallenge,
                                                                   int tier, const LevelParams& level, bool isPrivate) {
    engineEvents().reportStartedMultiGame(regionCode, CREATE, ping, CUSTOM, tier, isTimeChallenge, isPrivate,
                                          waitTimeSeconds, level.makeString());
    const int wait = milliseconds(waitTimeSeconds);
    // Being in closing, the level is sent from the first success on and depends on
    // REPORT_MULTIPLAYER_LEVELS but not on the details setting.
    const Block block{.closing = {levelExtra(level, wait)}};
    report({.action = "CustomGameCreateSuccess", .value = wait, .plain = block, .regional = block}, regionCode);
}

void MultiplayerAnalyticsController::reportCustomGameCreateFailure(const std::string& regionCode, float ping,
                                                                   float waitTimeSeconds, bool isTimeChallenge,
                                                                   int tier, const std::string& errorCode,
                                                                   bool isPrivate) {
    engineEvents().reportFailedToStartMultiGame(regionCode, CREATE, ping, CUSTOM, tier, isTimeChallenge, isPrivate,
                                                waitTimeSeconds, errorCode, NO_LEVEL);
    report(customFailure("CustomGameCreateFailure", waitTimeSeconds, ping, errorCode), regionCode);
}

void MultiplayerAnalyticsController::reportCustomGameJoinAttempt(const std::string& regionCode, float ping,
                                                                 bool isPrivate, bool isTimeChallenge, int tier) {
    engineEvents().reportAttemptedToJoinOrCreateGame(regionCode, JOIN, ping, CUSTOM, tier, isTimeChallenge, isPrivate,
                                                     NO_LEVEL);
    report({.action = "CustomGameTryJoin", .countsTotal = true}, regionCode);
}

void MultiplayerAnalyticsController::reportCustomGameJoinSuccess(const std::string& regionCode, float ping,
                                                                 float waitTimeSeconds, bool isTimeChallenge, int tier,
                                                                 bool isPrivate) {
    engineEvents().reportStartedMultiGame(regionCode, JOIN, ping, CUSTOM, tier, isTimeChallenge, isPrivate,
                                          waitTimeSeconds, NO_LEVEL);
    // The joining side receives no level here, so there is no level extra as there is on creation.
    report({.action = "CustomGameJoinSuccess", .value = milliseconds(waitTimeSeconds)}, regionCode);
}

void MultiplayerAnalyticsController::reportCustomGameJoinFailure(const std::string& regionCode, float ping,
                                                                 float waitTimeSeconds, bool isTimeChallenge, int tier,
                                                                 const std::string& errorCode, bool isPrivate) {
    engineEvents().reportFailedToStartMultiGame(regionCode, JOIN, ping, CUSTOM, tier, isTimeChallenge, isPrivate,
                                                waitTimeSeconds, errorCode, NO_LEVEL);
    report(customFailure("CustomGameJoinFailure", waitTimeSeconds, ping, errorCode), regionCode);
}

}  // namespace qm
