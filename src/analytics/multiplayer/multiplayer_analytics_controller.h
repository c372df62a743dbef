/*
 * Declares the static methods through which multiplayer play is reported, along with the category
 * tags they share. The class holds no state of its own: what has already been reported is kept in
 * counters stored elsewhere, under keys that partly begin with these tags. A caller reports a step
 * as it happens, usually an attempt followed by its success or failure, and the method decides
 * from the settings and counters which hits to send.
 */
#pragma once

#include <string>

namespace qm {

// A declaration is enough, as levels are passed by reference; code that calls their methods needs
// the full type.
struct LevelParams;

/// Turns the steps that MultiplayerPrefsAndReporting records into engine events and web hits.
class MultiplayerAnalyticsController {
public:
    // The category for leaving and being kicked, and the first part of the category for waits. It
    // also starts the drop-out counter keys.
    static constexpr const char* multiplayerTag = "Multiplayer";
    // The category for menu clicks and matchmaking, and the start of their counter keys. Changing
    // it would restart those counts as well as move the hits.
    static constexpr const char* multiplayerBehaviourTag = "MultiplayerBehaviourFlow";
    static constexpr const char* multiplayerFirstContactTag = "MultiplayerFirstContact";
    // Both the category and the key prefix for the six connection methods.
    static constexpr const char* photonNetworkingTag = "PhotonNetworking";

    // The menus.

    static void reportMultiOrSingleClicked(bool isMultiplayer, bool isFirstChoice, bool isFirstLaunch,
                                           bool isFirstAfterUpdate);
    static void reportMultiplayerTutorialClicked(bool isYes);
    static void reportMultiplayerSceneOpened();
    // This and the four methods after it send nothing when `isFirstChoice` is false.
    static void reportQuickPlayButtonClicked(bool isFirstChoice);
    static void reportJoinCustomClicked(bool isFirstChoice);
    static void reportJoinCustomJoinClicked(bool isFirstChoice);
    static void reportCreateCustomClicked(bool isFirstChoice);
    static void reportCreateCustomCreateClicked(bool isFirstChoice);
    static void reportInvalidRoomName(bool created);
    // `connected` changes the label but not the counter, which both states share.
    static void reportQuickPlayError(bool connected);
    static void reportRegionSwitchedClicked(const std::string& regionFrom, const std::string& regionTo);

    // A visit to a level.

    static void reportMultiplayerLevelLoaded(const std::string& regionCode, float waitTime, const LevelParams& level,
                                             bool isFromQuickPlay, bool createdRoom, bool isPrivate,
                                             bool isTimeChallenge, int numberOfPlayers);
    /// The wait for another player has ended: somebody came, or the player left first.
    static void reportPlayerWait(bool success, float time, bool fromQuickPlay, bool timeChallenge, bool isPrivate,
                                 int tierNr, const std::string& levelName, const std::string& regionCode, int avgPing);
    // Called by reportPlayerWait for each of its result names. `result` becomes the action, and an
    // `avgPing` below 1 leaves out the ping hit.
    static void reportWaitResults(const std::string& result, int timeInMilliseconds, bool fromQuickPlay,
                                  bool timeChallenge, bool isPrivate, const std::string& levelName, int avgPing);
    // The count includes the player, so 1 means alone. It goes into the web hits but not into the
    // engine event.
    static void reportLeaveMultiplayerGame(const std::string& regionCode, float avgPing, float timeFromLevelLaunched,
                                           bool createdGame, bool isFromQuickPlay, bool isTimeChallenge,
                                           bool hasSomeoneJoied, int numberOfPlayersIncludingSelf);
    // `avgPings` may be zero; the reported ratio is then 0.
    static void reportKickedForPing(float ping, const std::string& region, float avgPings);
    /// Sends no engine event: there is none for idling, and the ping kick's would miscount.
    static void reportKickedForIdle(float ping, const std::string& region, float avgPings, float timeFromLevelStart);
    static void reportKickedOnPause(float ping, const std::string& region, float avgPings);
    static void reportKickedOnDisconnect(float ping, const std::string& region, float avgPings);

    // The connection to the service and to a room.

    static void reportPhotonConnectionAttempt();
    static void reportPhotonConnectionSuccess();
    static void reportPhotonConnectionFailure();
    static void reportPhotonRoomConnectionAttempt();
    static void reportPhotonRoomConnectionSuccess();
    static void reportPhotonRoomConnectionFailure();

    // Matchmaking (matchmaking_reports.cpp). An `errorCode` is the failure's message.

    static void reportQuickPlayJoinAttempt(const std::string& regionCode, float ping, bool isTimeChallenge, int tier);
    // `playerCnt` goes into the web hits alone, while the tier and the time challenge flag go just
    // to the engine event.
    static void reportQuickPlayJoinSuccess(const std::string& regionCode, float ping, float waitTimeSeconds,
                                           bool isTimeChallenge, int tier, const LevelParams& level, int playerCnt);
    static void reportQuickPlayJoinFailure(const std::string& regionCode, float ping, float waitTimeSeconds,
                                           bool isTimeChallenge, int tier, const std::string& errorCode);
    // `connected` reaches the engine event but not the hits, whose value is the wait in
    // milliseconds.
    static void reportQuickPlayCreateAttempt(bool connected, const std::string& regionCode, float ping,
                                             float waitTimeSeconds);
    static void reportQuickPlayCreateSuccess(const std::string& regionCode, float ping, float waitTimeSeconds,
                                             bool isTimeChallenge, int tier, const LevelParams& level);
    static void reportQuickPlayCreateFailure(const std::string& regionCode, float ping, float waitTimeSeconds,
                                             bool isTimeChallenge, int tier, const std::string& errorCode);
    // In the custom game attempts `isPrivate` stands before `isTimeChallenge`, while in the
    // successes and failures it comes last. The compiler accepts swapped bools, so check the order
    // at each call.
    static void reportCustomGameCreateAttempt(const std::string& regionCode, float ping, bool isPrivate,
                                              bool isTimeChallenge, int tier, const LevelParams& level);
    static void reportCustomGameCreateSuccess(const std::string& regionCode, float ping, float waitTimeSeconds,
                                              bool isTimeChallenge, int tier, const LevelParams& level, bool isPrivate);
    // `errorCode` becomes part of a hit's label, with the ping as its value.
    static void reportCustomGameCreateFailure(const std::string& regionCode, float ping, float waitTimeSeconds,
                                              bool isTimeChallenge, int tier, const std::string& errorCode,
                                              bool isPrivate);
    static void reportCustomGameJoinAttempt(const std::string& regionCode, float ping, bool isPrivate,
                                            bool isTimeChallenge, int tier);
    // Takes no level, unlike the success of creating a game; the engine event is given "undefined"
    // in its place.
    static void reportCustomGameJoinSuccess(const std::string& regionCode, float ping, float waitTimeSeconds,
                                            bool isTimeChallenge, int tier, bool isPrivate);
    static void reportCustomGameJoinFailure(const std::string& regionCode, float ping, float waitTimeSeconds,
                                            bool isTimeChallenge, int tier, const std::string& errorCode,
                                            bool isPrivate);
};

}  // namespace qm
