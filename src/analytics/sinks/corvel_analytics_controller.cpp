/*
 * Packs each kind of report into a named custom event with a list of parameters and passes it to
 * the analytics sinks. The methods read no switches and keep no counters: whether to report, and
 * whether something is a first time, is decided by the callers. Versions and tiers are turned into
 * text on the way. A few multiplayer reports drop the cases that a sibling method covers, and the
 * account operations share one path that splits into tries and results. A single instance, found
 * or created on first use, serves all callers.
 */
#include "analytics/sinks/corvel_analytics_controller.h"

#include <fmt/format.h>

#include "platform/scene/type.h"
#include "platform/services/analytics_sinks.h"
#include "state/level_params.h"

namespace qm {

namespace {

// The one way out of this class: each report ends here, so a change to how events are sent belongs
// in this place.
void send(std::string_view name, const EventData& parameters) {
    analyticsSinks().customEvent(name, parameters);
}

// Makes the version a text value, not a number: 42 becomes "42_".
std::string versionText(int version) {
    return fmt::format("{}_", version);
}

// Tier 3 becomes "Tier_3". The number is not checked, so a negative one goes out as it is.
std::string tierText(int tier) {
    return fmt::format("Tier_{}", tier);
}

}  // namespace

Ref<CorvelAnalyticsController> CorvelAnalyticsController::Instance() {
    // Later calls end here, which keeps the setup below to one run for each instance that is found
    // or created.
    if (instance) return instance;
    instance = Object::findFirst<CorvelAnalyticsController>();
    // Reached when no scene object carries the component yet, so callers need not place one
    // themselves.
    if (!instance) instance = Object::create("AnalyticsController")->add<CorvelAnalyticsController>();
    // Applies to a found instance as well as to a new one. The static reference outlives a scene,
    // so its object has to as well.
    instance->object().keepAcrossScenes();
    instance->sdkStarted = false;
    return instance;
}

// Sends the state of six switches in one event, with the current and the first version, so that
// other events can be read against what was switched on.
void CorvelAnalyticsController::sendReportingEnabled(bool gameflow, bool behaviour, bool scenes, bool stars,
                                                     bool leaderboards, bool timeMilestone, int appVersion,
                                                     int firstAppVersion) {
    send("ReportingEnabled", {{"gameflow", gameflow},
                              {"behaviour", behaviour},
                              {"scenes", scenes},
                              {"stars", stars},
                              {"leaderboards", leaderboards},
                              {"timeMilestones", timeMilestone},
                              {"appVersion", versionText(appVersion)},
                              {"firstAppVersion", versionText(firstAppVersion)}});
}

// Applying a variant and authenticating with it are two events with the same parameters, which
// lets them be matched by test and variant.
void CorvelAnalyticsController::reportAbTestApplied(const std::string& testID, const std::string& variantName) {
    send("ABTestApplied", {{"TestID", testID}, {"Variant", variantName}});
}

void CorvelAnalyticsController::reportAbTestAppAuthenticated(const std::string& testID,
                                                             const std::string& variantName) {
    send("ABTestAuthed", {{"TestID", testID}, {"Variant", variantName}});
}

void CorvelAnalyticsController::reportLevelGameflow(const std::string& level, bool launched, bool tcStarted,
                                                    bool tcFinished, bool firstTime, int value, float totalTimePlayed,
                                                    int appVersion, int firstAppVersion) {
    // A started challenge takes precedence over a finished one, and with neither flag set the type
    // is "launched".
    const char* flowType = tcStarted ? "timeChallengeStarted" : tcFinished ? "timeChallengeFinished" : "launched";
    const auto report = [&](bool isFirstTime, int count) {
        // Counts of zero or less send nothing. The split below relies on this when nothing is left
        // over after the first occurrence.
        if (count <= 0) return;
        send("Score", {{"level", level},
                       {"flowType", flowType},
                       {"isFirstTime", isFirstTime},
                       {"value", count},
                       {"totalTimePlayed", totalTimePlayed},
                       {"appVersion", versionText(appVersion)},
                       {"firstAppVersion", versionText(firstAppVersion)}});
    };
    // A first report is split so that exactly one occurrence is marked as first: a value of 5
    // sends 1 with isFirstTime true and 4 with false. A value of 1 sends the first event alone. If
    // it is not the first time, 5 goes out as a single event. The counts add up to `value` in each
    // case.
    if (firstTime && value > 0) report(true, 1);
    report(false, firstTime && value > 0 ? value - 1 : value);
}

// `record` is the record as the caller knows it; reportScoreAdvanced passes the last one, so a new
// record arrives with the old one beside it for comparison.
void CorvelAnalyticsController::reportScore(const std::string& level, int score, int record, bool isRecord,
                                            int attempts, const std::string& character, float totalTimePlayed,
                                            int appVersion) {
    send("Score", {{"level", level},
                   {"score", score},
                   {"record", record},
                   {"isRecord", isRecord},
                   {"attempts", attempts},
                   {"character", character},
                   {"totalTimePlayed", totalTimePlayed},
                   {"appVersion", versionText(appVersion)}});
}

// Trusts the caller for the range of `stars` and for the claim of a first time.
// AnalyticsController lets 0 to 3 through, so an event with no stars is possible.
void CorvelAnalyticsController::reportStarsAchieved(const std::string& level, int stars, int attempts,
                                                    const std::string& character, int appVersion, int firstAppVersion) {
    send("StarsAchievedFirstTime", {{"level", level},
                                    {"stars", stars},
                                    {"attempts", attempts},
                                    {"character", character},
                                    {"appVersion", versionText(appVersion)},
                                    {"firstAppVersion", versionText(firstAppVersion)}});
}

// Carries no price; category, name, play time and the two versions are all that this sink learns
// of a purchase.
void CorvelAnalyticsController::reportBuy(const std::string& category, const std::string& name, float totalTimePlayed,
                                          int appVersion, int firstAppVersion) {
    send("ItemPurchased", {{"category", category},
                           {"name", name},
                           {"totalTimePlayed", totalTimePlayed},
                           {"appVersion", versionText(appVersion)},
                           {"firstAppVersion", versionText(firstAppVersion)}});
}

// The choice is told by the event's name and not by a parameter, so the two buttons are counted
// apart. The three flags are independent of one another and may all be true.
void CorvelAnalyticsController::reportMultiOrSingleClicked(bool multi, bool isFirstTime, bool isFirstLaunch,
                                                           bool isFirstAfterUpdate) {
    send(multi ? "MultiplayerClicked" : "SingleplayerClicked",
         {{"isFirstTime", isFirstTime}, {"isFirstLaunch", isFirstLaunch}, {"isFirstAfterUpdate", isFirstAfterUpdate}});
}

// Sent for both answers, with the parameter telling them apart.
void CorvelAnalyticsController::reportTutorialPopupMulti(bool yesClicked) {
    send("TutorialPopupMulti", {{"YesClicked", yesClicked}});
}

// Has no parameters and does not test for a first time; a caller that calls it twice sends it
// twice.
void CorvelAnalyticsController::reportMultiplayerSceneOpenedFirst() {
    send("MSSceneFirst", {});
}

// Covers the case that reportAttemptedToJoinOrCreateGame leaves out, a room created through quick
// play. It adds the waiting time and whether there was a connection, but has no tier or level.
void CorvelAnalyticsController::reportAttemptedToCreateQuickPlay(const std::string& regionCode, float waitTime,
                                                                 bool connected, float ping) {
    send("AttemptCreateQuickPlay",
         {{"waitTime", waitTime}, {"regionCode", regionCode}, {"cisCnnected", connected}, {"ping", ping}});
}

// Three of the four combinations pass: joining by quick play, joining a chosen game and creating
// one. Creating by quick play is left to reportAttemptedToCreateQuickPlay, so calling both for one
// attempt does not count it twice.
void CorvelAnalyticsController::reportAttemptedToJoinOrCreateGame(const std::string& regionCode, bool created,
                                                                  float ping, bool isQuickPlay, int tier,
                                                                  bool isTimeChallenge, bool isPrivate,
                                                                  const std::string& levelString) {
    if (created && isQuickPlay) return;  // has an event of its own
    send("AttemptedStartGame", {{"CreateGame", created},
                                {"isQuickPlay", isQuickPlay},
                                {"regionCode", regionCode},
                                {"ping", ping},
                                {"tier", tierText(tier)},
                                {"isTimeChallenge", isTimeChallenge},
                                {"isPrivate", isPrivate},
                                {"Level", levelString}});
}

// Successes are not filtered: all four combinations of `created` and `isQuickPlay` use this one
// event. To set them against attempts or failures, the events of the separate quick play reports
// must be added in.
void CorvelAnalyticsController::reportStartedMultiGame(const std::string& regionCode, bool created, float ping,
                                                       bool isQuickPlay, int tier, bool isTimeChallenge, bool isPrivate,
                                                       float waitTime, const std::string& levelString) {
    send("StartGameSuccess", {{"CreateGame", created},
                              {"isQuickPlay", isQuickPlay},
                              {"waitTime", waitTime},
                              {"regionCode", regionCode},
                              {"ping", ping},
                              {"tier", tierText(tier)},
                              {"isTimeChallenge", isTimeChallenge},
                              {"isPrivate", isPrivate},
                              {"Level", levelString}});
}

// The filter is the reverse of the one for attempts. A failed join through quick play is dropped
// here and belongs to reportFailedToJoinQuickPlay, while a failed creation through quick play does
// go out.
void CorvelAnalyticsController::reportFailedToStartMultiGame(const std::string& regionCode, bool created, float ping,
                                                             bool isQuickPlay, int tier, bool isTimeChallenge,
                                                             bool isPrivate, float waitTime, const std::string& error,
                                                             const std::string& levelString) {
    if (isQuickPlay && !created) return;  // has an event of its own
    send("StartGameFailure", {{"CreateGame", created},
                              {"isQuickPlay", isQuickPlay},
                              {"waitTime", waitTime},
                              {"regionCode", regionCode},
                              {"ping", ping},
                              {"tier", tierText(tier)},
                              {"isTimeChallenge", isTimeChallenge},
                              {"isPrivate", isPrivate},
                              {"error", error},
                              {"Level", levelString}});
}

// The event's name already says that it was quick play and a join, so neither flag is sent. There
// is no level among the parameters either.
void CorvelAnalyticsController::reportFailedToJoinQuickPlay(const std::string& regionCode, float ping, int tier,
                                                            bool isTimeChallenge, float waitTime,
                                                            const std::string& error) {
    send("JoinQuickplayFailure", {{"waitTime", waitTime},
                                  {"regionCode", regionCode},
                                  {"ping", ping},
                                  {"tier", tierText(tier)},
                                  {"isTimeChallenge", isTimeChallenge},
                                  {"error", error}});
}

// Takes the level as LevelParams and writes it out with makeString, where the reports above
// receive a finished string. A caller must pass the parameters of the level that was loaded.
void CorvelAnalyticsController::reportMultiplayerLevelLoaded(const std::string& regionCode, float waitTime,
                                                             const LevelParams& level, bool isFromQuickPlay,
                                                             bool createdRoom, bool isPrivate, bool isTimeChallenge,
                                                             int numberOfPlayers) {
    send("PlayerJoinedMultiplayerGame", {{"waitTime", waitTime},
                                         {"numberOfPlayers", numberOfPlayers},
                                         {"isTimeChallenge", isTimeChallenge},
                                         {"isFromQuickPlay", isFromQuickPlay},
                                         {"createdRoom", createdRoom},
                                         {"isPrivate", isPrivate},
                                         {"level", level.makeString()},
                                         {"regionCode", regionCode}});
}

// Waits that succeed and waits that fail share this event, so `success` has to be considered
// before times are averaged. The average ping is a whole number here and a float in the reports on
// leaving and kicking.
void CorvelAnalyticsController::reportPlayerWait(bool success, float time, bool fromQuickPlay, bool timeChallenge,
                                                 bool isPrivate, int tierNr, const std::string& levelName,
                                                 const std::string& regionCode, int avgPing) {
    send("PlayerWaitForOthers", {{"success", success},
                                 {"time", time},
                                 {"fromQuickPlay", fromQuickPlay},
                                 {"timeChallenge", timeChallenge},
                                 {"isPrivate", isPrivate},
                                 {"tierNr", tierText(tierNr)},
                                 {"levelName", levelName},
                                 {"regionCode", regionCode},
                                 {"avgPing", avgPing}});
}

void CorvelAnalyticsController::reportLeaveMultiplayerGame(const std::string& regionCode, float avgPing,
                                                           float timeFromLevelLaunched, bool createdGame,
                                                           bool isFromQuickPlay, bool isTimeChallenge,
                                                           bool hasSomeoneJoied) {
    // The same duration is sent under "time" and "timeFromLevelLaunched", so the two values are
    // equal in each event and should be changed together.
    send("PlayerLeftMultiplayerGame", {{"time", timeFromLevelLaunched},
                                       {"hasSomeoneJoied", hasSomeoneJoied},
                                       {"isTimeChallenge", isTimeChallenge},
                                       {"isFromQuickPlay", isFromQuickPlay},
                                       {"createdGame", createdGame},
                                       {"timeFromLevelLaunched", timeFromLevelLaunched},
                                       {"regionCode", regionCode},
                                       {"avgPing", avgPing}});
}

// Sends the ping at the moment beside the average, so a short spike can be told from a connection
// that was slow throughout.
void CorvelAnalyticsController::reportKickedForPing(const std::string& region, float ping, float avgPing) {
    send("KickedForPing", {{"region", region}, {"ping", ping}, {"avgPing", avgPing}});
}

// Uses an event apart from "KickedForPing" and adds whether the game was paused; a caller picks
// one of the two methods according to the cause.
void CorvelAnalyticsController::reportKicked(bool isPause, const std::string& region, float ping, float avgPing) {
    send("Kicked", {{"isOnPause", isPause}, {"region", region}, {"ping", ping}, {"avgPing", avgPing}});
}

// Meant to be called twice for one operation: with `isResult` false it sends "AuthTry", with true
// "AuthResult". In the first call `isSuccess` and `reasonCode` have no effect, so their values do
// not matter.
void CorvelAnalyticsController::reportAuthenticate(bool isResult, bool isFirst, bool isSuccess, int reasonCode) {
    reportOperation("Auth", isResult, isFirst, isSuccess, reasonCode);
}

// Has a prefix of its own, so its "AuthEmailTry" and "AuthEmailResult" are not mixed with the
// plain "Auth" events.
void CorvelAnalyticsController::reportAuthenticateEmail(bool isResult, bool isFirst, bool isSuccess, int reasonCode) {
    reportOperation("AuthEmail", isResult, isFirst, isSuccess, reasonCode);
}

void CorvelAnalyticsController::reportReadProperties(bool isResult, bool isFirst, bool isSuccess, int reasonCode) {
    reportOperation("ReadProperties", isResult, isFirst, isSuccess, reasonCode);
}

void CorvelAnalyticsController::reportReadFiles(bool isResult, bool isFirst, bool isSuccess, int reasonCode) {
    reportOperation("ReadFiles", isResult, isFirst, isSuccess, reasonCode);
}

void CorvelAnalyticsController::reportUpgradeAccount(bool isResult, bool isFirst, bool isSuccess, int reasonCode) {
    reportOperation("UpgradeAcc", isResult, isFirst, isSuccess, reasonCode);
}

void CorvelAnalyticsController::reportMergeAccount(bool isResult, bool isFirst, bool isSuccess, int reasonCode) {
    reportOperation("MergeAcc", isResult, isFirst, isSuccess, reasonCode);
}

// The prefix, here "BCLogout", is the part that ends up in the event names; it need not match the
// method's name, and changing it starts a new series of events.
void CorvelAnalyticsController::reportLogout(bool isResult, bool isFirst, bool isSuccess, int reasonCode) {
    reportOperation("BCLogout", isResult, isFirst, isSuccess, reasonCode);
}

// At the time of a try the outcome is unknown, so `isFirst` is the one parameter.
void CorvelAnalyticsController::reportBrainCloudAttempt(const std::string& eventName, bool isFirst) {
    send(eventName + "Try", {{"isFirst", isFirst}});
}

void CorvelAnalyticsController::reportBrainCloudResult(const std::string& eventName, bool isFirst, bool isSuccess,
                                                       int reasonCode) {
    // The code is sent as text, 7 as "reason 7", and goes along with successful results as well as
    // failed ones.
    send(eventName + "Result",
         {{"isSuccess", isSuccess}, {"isFirst", isFirst}, {"reasonCode", fmt::format("reason {}", reasonCode)}});
}

void CorvelAnalyticsController::reportOperation(const std::string& eventName, bool isResult, bool isFirst,
                                                bool isSuccess, int reasonCode) {
    // One call sends one event, the result or the try. A result does not imply a try, so a caller
    // that reports just the result leaves the tries short.
    if (isResult) {
        reportBrainCloudResult(eventName, isFirst, isSuccess, reasonCode);
    } else {
        reportBrainCloudAttempt(eventName, isFirst);
    }
}

}  // namespace qm
