/*
 * Sends the reports on menu choices, on the course of a visit to a level and on the connection to
 * the service. Methods that have an engine event call it with the raw arguments, and web hits
 * follow if the matching Settings switch is on. The helpers at the top hold what several methods
 * share: the switch, the counter key and the way a label is put together. Counters tell a first
 * occurrence from later ones, so their keys and the moment they are raised matter as much as the
 * hits.
 */
#include "analytics/multiplayer/multiplayer_analytics_controller.h"

#include <fmt/format.h>

#include "analytics/reporting.h"
#include "multiplayer/matchmaking_config_data.h"
#include "multiplayer/multiplayer_config_data.h"
#include "multiplayer/network_utils.h"

namespace qm {

using namespace reporting;

namespace {

using Tags = MultiplayerAnalyticsController;

// The first two are actions of the networking category and the three after them are results. Both
// go into the counter keys, so changing a string also starts a new count.
constexpr const char* photonConnection = "Connection";
constexpr const char* photonRoomConnection = "RoomConnection";
constexpr const char* connection_attempt = "ConnectionAttempt";
constexpr const char* connection_success = "ConnectionSuccess";
constexpr const char* connection_failed = "ConnectionFailure";
// Appended to the multiplayer tag to form the category of the waiting hits.
constexpr const char* singlePlayerWait = "PlayerWaiting";
constexpr const char* waitSuccess = "SomeoneJoined";
constexpr const char* waitFailure = "PlayerLeft";
constexpr const char* multiplayerClicked = "multiplayerClicked";

// Sends nothing unless this is the player's first choice; the caller keeps track of that, as no
// counter is used here.
void reportFirstContact(bool isFirstChoice, const std::string& button) {
    if (isFirstChoice && Settings::REPORT_MULTIPLAYER)
        hit(Tags::multiplayerFirstContactTag, "FistTimeInMultiplayer", button);
}

// The counter goes by the action alone, so "Connected" and "Disconnected" quick play errors share
// one count and differ just in the label.
void reportMenuError(const std::string& action, const std::string& state) {
    if (!Settings::REPORT_MULTIPLAYER_ERRORS || !Settings::REPORT_MULTIPLAYER_DETAILS) return;
    firstAndTotal(action, [&](const std::string& word) { hit(Tags::multiplayerBehaviourTag, action, word + state); });
}

// The engine event goes out before the switch is tested. The key leaves out the region and the
// regional hit reuses the label, so "First" there means the player's first such drop-out anywhere,
// not the first in that region.
void reportDropOut(bool onPause, float ping, const std::string& region, float avgPings) {
    engineEvents().reportKicked(onPause, region, ping, avgPings);
    if (!enabled(Settings::REPORT_MULTIPLAYER)) return;
    const std::string action = onPause ? "KickedOnPause" : "KickedOnDisconnect";
    const char* label = countFirst(Tags::multiplayerTag + action) ? "First" : "Next";
    hit(Tags::multiplayerTag, action, label, roundToInt(ping));
    if (Settings::REPORT_MULTIPLAYER_REGIONS) hit(Tags::multiplayerTag, region + action, label, roundToInt(ping));
}

// Action and result together form the key: "PhotonNetworkingConnectionConnectionFailure" and
// "PhotonNetworkingRoomConnectionConnectionFailure" are counted apart. REPORT_PHOTON governs these
// hits, independently of REPORT_MULTIPLAYER.
void reportConnection(const std::string& action, const std::string& result) {
    if (!enabled(Settings::REPORT_PHOTON)) return;
    firstAndTotal(Tags::photonNetworkingTag + action + result,
                  [&](const std::string& word) { hit(Tags::photonNetworkingTag, action, result + word); });
}

}  // namespace

void MultiplayerAnalyticsController::reportMultiOrSingleClicked(bool isMultiplayer, bool isFirstChoice,
                                                                bool isFirstLaunch, bool isFirstAfterUpdate) {
    const std::string name = isMultiplayer ? multiplayerClicked : "SingleplayerClicked";
    const std::string counter = multiplayerBehaviourTag + name;
    // Reads the counter without raising it. This has to come before countFirst below, or the event
    // would no longer see zero on the first click.
    engineEvents().reportMultiOrSingleClicked(isMultiplayer, PrefsKeysAnalytics::getEventsReported(counter) == 0,
                                              isFirstLaunch, isFirstAfterUpdate);
    if (!enabled(Settings::REPORT_MULTIPLAYER)) return;

    // The total time played is the value of the hits below, so they show how far into the game the
    // choice was made.
    const int played = roundToInt(PrefsKeysMain::getTotalTimePlayed());
    // Both conditions are tested separately, so a first choice with both flags set sends two
    // first-contact hits before the ordinary one.
    if (isFirstChoice && isFirstAfterUpdate) hit(multiplayerFirstContactTag, "FirstChoiceUpdate", name, played);
    if (isFirstChoice && isFirstLaunch) hit(multiplayerFirstContactTag, "FirstChoiceNewPlayer", name, played);
    hit(multiplayerBehaviourTag, name, countFirst(counter) ? "First" : "Next", played);
}

void MultiplayerAnalyticsController::reportMultiplayerTutorialClicked(bool isYes) {
    engineEvents().reportTutorialPopupMulti(isYes);
    if (Settings::REPORT_MULTIPLAYER)
        hit(multiplayerFirstContactTag, "TutorialPopup", isYes ? "yes - play tutorial" : "no");
}

// No counter is involved, so how often this is sent follows from how often it is called.
void MultiplayerAnalyticsController::reportMultiplayerSceneOpened() {
    engineEvents().reportMultiplayerSceneOpenedFirst();
    if (!Settings::REPORT_MULTIPLAYER) return;
    hit(multiplayerBehaviourTag, "MultiplayerSceneOpenedFirst", "MultiplayerSceneOpenedFirst");
}

void MultiplayerAnalyticsController::reportQuickPlayButtonClicked(bool isFirstChoice) {
    reportFirstContact(isFirstChoice, "QuickPlayClicked");
}

void MultiplayerAnalyticsController::reportJoinCustomClicked(bool isFirstChoice) {
    reportFirstContact(isFirstChoice, "JoinCustomClicked");
}

void MultiplayerAnalyticsController::reportJoinCustomJoinClicked(bool isFirstChoice) {
    reportFirstContact(isFirstChoice, "JoinCustom_ActualJoinClicked");
}

void MultiplayerAnalyticsController::reportCreateCustomClicked(bool isFirstChoice) {
    reportFirstContact(isFirstChoice, "CreateCustomClicked");
}

void MultiplayerAnalyticsController::reportCreateCustomCreateClicked(bool isFirstChoice) {
    reportFirstContact(isFirstChoice, "CreateCustom_ActualJoinClicked");
}

// The empty state leaves the label as the bare word from firstAndTotal; creating and joining have
// separate actions and so separate counts.
void MultiplayerAnalyticsController::reportInvalidRoomName(bool created) {
    reportMenuError(created ? "invalidroomNameCreate" : "invalidroomNameJoin", "");
}

void MultiplayerAnalyticsController::reportQuickPlayError(bool connected) {
    reportMenuError("quickPlayError", connected ? "Connected" : "Disconnected");
}

void MultiplayerAnalyticsController::reportRegionSwitchedClicked(const std::string& regionFrom,
                                                                 const std::string& regionTo) {
    if (!enabled(Settings::REPORT_MULTIPLAYER)) return;
    // One fixed key covers all pairs of regions. A player's first switch, say from "eu" to "us",
    // sends "FirstTime" and then the ordinary hit with action "us" and label "eu"; a later one
    // sends just the latter.
    if (countFirst("regionSwitched")) hit("RegionSwitch", "FirstTime", "FirstTime");
    hit("RegionSwitch", regionTo, regionFrom);
}

void MultiplayerAnalyticsController::reportMultiplayerLevelLoaded(const std::string& regionCode, float waitTime,
                                                                  const LevelParams& level, bool isFromQuickPlay,
                                                                  bool createdRoom, bool isPrivate,
                                                                  bool isTimeChallenge, int numberOfPlayers) {
    // Here the details setting holds back the engine event too, and there is no web hit.
    if (!Settings::REPORT_MULTIPLAYER_DETAILS) return;
    engineEvents().reportMultiplayerLevelLoaded(regionCode, waitTime, level, isFromQuickPlay, createdRoom, isPrivate,
                                                isTimeChallenge, numberOfPlayers);
}

// Reports one wait under up to three result names. A success in region "eu" and tier 2 gives
// "SomeoneJoined", "eu_SomeoneJoined" and, if tiers are enabled for the current region,
// "Tier_2_SomeoneJoined".
void MultiplayerAnalyticsController::reportPlayerWait(bool success, float time, bool fromQuickPlay, bool timeChallenge,
                                                      bool isPrivate, int tierNr, const std::string& levelName,
                                                      const std::string& regionCode, int avgPing) {
    engineEvents().reportPlayerWait(success, time, fromQuickPlay, timeChallenge, isPrivate, tierNr, levelName,
                                    regionCode, avgPing);
    if (!enabled(Settings::REPORT_MULTIPLAYER)) return;

    const auto report = [&](const std::string& prefix, int ping) {
        reportWaitResults(prefix + (success ? waitSuccess : waitFailure), roundToInt(time * 1000), fromQuickPlay,
                          timeChallenge, isPrivate, levelName, ping);
    };
    // The ping of 0 makes reportWaitResults leave out "TotalPing", so the ping is reported just
    // under the region and the tier.
    report("", 0);
    report(regionCode + "_", avgPing);
    // Asks about the region the network is in now, not about `regionCode`.
    if (MatchmakingConfigData::GetTier1Enabled(NetworkUtils::CurrentRegion()))
        report(fmt::format("Tier_{}_", tierNr), avgPing);
}

void MultiplayerAnalyticsController::reportWaitResults(const std::string& result, int timeInMilliseconds,
                                                       bool fromQuickPlay, bool timeChallenge, bool isPrivate,
                                                       const std::string& levelName, int avgPing) {
    // Both parts are C strings, which + cannot join, hence the format call.
    const std::string category = fmt::format("{}{}", multiplayerTag, singlePlayerWait);
    hit(category, result, "Total", timeInMilliseconds);
    if (!Settings::REPORT_MULTIPLAYER_DETAILS) return;
    // Values below 1 count as no measurement and are skipped.
    if (avgPing >= 1) hit(category, result, "TotalPing", avgPing);
    hit(category, result, levelName, timeInMilliseconds);
    // Where custom games are off, the kind of game is not reported.
    if (!MultiplayerConfigData::GetCustomGamesEnabled(NetworkUtils::CurrentRegion())) return;
    const char* publicKind = timeChallenge ? "CustomPublicTC" : "CustomPublicFreeplay";
    // Quick play is tested first, then privacy. The time challenge matters just for public custom
    // games: a private time challenge is reported as "CustomPrivate".
    hit(category, result, fromQuickPlay ? "QuickPlay" : isPrivate ? "CustomPrivate" : publicKind, timeInMilliseconds);
}

void MultiplayerAnalyticsController::reportLeaveMultiplayerGame(const std::string& regionCode, float avgPing,
                                                                float timeFromLevelLaunched, bool createdGame,
                                                                bool isFromQuickPlay, bool isTimeChallenge,
                                                                bool hasSomeoneJoied,
                                                                int numberOfPlayersIncludingSelf) {
    // The details setting guards the engine event as well; REPORT_MULTIPLAYER below guards just
    // the hits.
    if (!Settings::REPORT_MULTIPLAYER_DETAILS) return;
    engineEvents().reportLeaveMultiplayerGame(regionCode, avgPing, timeFromLevelLaunched, createdGame, isFromQuickPlay,
                                              isTimeChallenge, hasSomeoneJoied);
    if (!enabled(Settings::REPORT_MULTIPLAYER)) return;

    const std::string company = numberOfPlayersIncludingSelf == 1 ? "Alone" : "WithOthers";
    // Four hits result: a player leaving alone in "eu" sends "Alone", "AlonePing", "eu_Alone" and
    // "eu_AlonePing". The plain labels carry the number of players, the others the rounded ping.
    for (const std::string& label : {company, fmt::format("{}_{}", regionCode, company)}) {
        hit(multiplayerTag, "PlayerLeftGame", label, numberOfPlayersIncludingSelf);
        hit(multiplayerTag, "PlayerLeftGame", label + "Ping", roundToInt(avgPing));
    }
}

void MultiplayerAnalyticsController::reportKickedForPing(float ping, const std::string& region, float avgPings) {
    engineEvents().reportKickedForPing(region, ping, avgPings);
    if (!enabled(Settings::REPORT_MULTIPLAYER)) return;
    hit(multiplayerTag, "KikcedForPing", "Ping", roundToInt(ping));
    // How many times the average the ping was, as a whole number: 300 against 100 gives 3. An
    // average of zero gives 0 instead of a division by zero.
    hit(multiplayerTag, "KikcedForPing", "Ratio", avgPings == 0 ? 0 : roundToInt(ping / avgPings));
    if (Settings::REPORT_MULTIPLAYER_REGIONS) hit(multiplayerTag, region + "_KikcedForPing", "Ping", roundToInt(ping));
}

void MultiplayerAnalyticsController::reportKickedForIdle(float ping, const std::string& region, float avgPings,
                                                         float timeFromLevelStart) {
    if (!enabled(Settings::REPORT_MULTIPLAYER)) return;
    // The same two hits serve the general and the regional action. The time is rounded as it is
    // given, not scaled to milliseconds like the waits.
    const auto report = [&](const std::string& action) {
        hit(multiplayerTag, action, "Ping", roundToInt(ping));
        hit(multiplayerTag, action, "TimeFromStart", roundToInt(timeFromLevelStart));
    };
    report("KickedForIdle");
    if (Settings::REPORT_MULTIPLAYER_REGIONS) report(region + "_KickedForIdle");
}

// Shares reportDropOut with the disconnect below, but the action name is part of the key, so each
// kind has its own "First".
void MultiplayerAnalyticsController::reportKickedOnPause(float ping, const std::string& region, float avgPings) {
    reportDropOut(true, ping, region, avgPings);
}

void MultiplayerAnalyticsController::reportKickedOnDisconnect(float ping, const std::string& region, float avgPings) {
    reportDropOut(false, ping, region, avgPings);
}

void MultiplayerAnalyticsController::reportPhotonConnectionAttempt() {
    reportConnection(photonConnection, connection_attempt);
}

void MultiplayerAnalyticsController::reportPhotonConnectionSuccess() {
    reportConnection(photonConnection, connection_success);
}

void MultiplayerAnalyticsController::reportPhotonConnectionFailure() {
    reportConnection(photonConnection, connection_failed);
}

void MultiplayerAnalyticsController::reportPhotonRoomConnectionAttempt() {
    reportConnection(photonRoomConnection, connection_attempt);
}

void MultiplayerAnalyticsController::reportPhotonRoomConnectionSuccess() {
    reportConnection(photonRoomConnection, connection_success);
}

void MultiplayerAnalyticsController::reportPhotonRoomConnectionFailure() {
    reportConnection(photonRoomConnection, connection_failed);
}

}  // namespace qm
