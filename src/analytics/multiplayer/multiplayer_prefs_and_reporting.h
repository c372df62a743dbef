/*
 * Declares a purely static recorder for the multiplayer flow, from the mode choice through
 * matchmaking and rounds to leaving or being kicked. No object is needed; callers hand over the
 * current connection values with a step, and the two public logging settings are the only data
 * members. The groups follow the order of a session: a click, then an attempt, then its success or
 * failure, then the level visit. That order is not checked, so a caller that skips or repeats a
 * step gets exactly those records.
 */
#pragma once

#include <string>

namespace qm {

// A forward declaration is enough because levels are only taken by reference here. Code that
// builds or reads a level has to include the full definition itself.
struct LevelParams;

/// The one place where the player's steps in multiplayer are recorded. Each operation writes a debug line, updates the
/// stored counters and flags, and passes the step on to MultiplayerAnalyticsController.
class MultiplayerPrefsAndReporting {
public:
    // Inline, so that the sources including this header share one variable. A change takes effect
    // from the next log line on.
    static inline bool logsEnabled = true;
    // Put as it stands into the color tag around a log line; an empty string switches the tag off.
    static inline std::string color = "lime";

    // The menus.

    static void singleplayerClicked();
    static void multiplayerClicked();
    static void multiplayerTutorialYesClicked();
    static void multiplayerTutorialNoClicked();
    static void multiplayerSelectSceneOpened(bool isConnected, const std::string& regionCode, float ping);
    // Counts as an attempt to play, so clicks after it are no longer reported as a first contact.
    static void quickPlayClicked(bool isConnected, const std::string& regionCode, float ping,
                                 const std::string& playerName);
    static void menuJoinCustomGameClicked(bool isConnected, const std::string& regionCode, float ping,
                                          const std::string& playerName);
    static void menuCreateCustomGameClicked(bool isConnected, const std::string& regionCode, float ping,
                                            const std::string& playerName);
    // Meant for the confirm button of the create form, as opposed to menuCreateCustomGameClicked,
    // which covers opening it. The room settings given here go into the attempt report.
    static void createCustomGameClicked(bool isConnected, const std::string& regionCode, float ping,
                                        const std::string& playerName, bool isTimeChallenge, bool isPrivate,
                                        const LevelParams& level, const std::string& roomName);
    static void createCustomGame_invalidRoomName(bool isConnected, const std::string& regionCode, float ping,
                                                 const std::string& playerName, bool isTimeChallenge, bool isPrivate,
                                                 const LevelParams& level, const std::string& roomName);
    // Stores the attempt at the click, before the outcome is known. A join that fails later
    // therefore still ends the player's first contact.
    static void joinCustomGameClicked(bool isConnected, const std::string& regionCode, float ping,
                                      const std::string& playerName, const std::string& roomName);
    static void joinCustomGame_invalidRoomName(bool isConnected, const std::string& regionCode, float ping,
                                               const std::string& playerName, const std::string& roomName);

    // Matchmaking. Times are in seconds.

    static void quickPlayClicked_error(bool isConnected, const std::string& regionCode, float ping,
                                       const std::string& playerName, const std::string& errorMessage, int errorCode);
    // Takes no wait time, because it marks the start of the search; the results below bring the
    // time waited.
    static void quickPlayClicked_tryToJoinRoom(bool isConnected, const std::string& regionCode, float ping,
                                               const std::string& playerName);
    static void quickPlayClicked_OnJoinRoomSuccess(bool isConnected, const std::string& regionCode, float ping,
                                                   const std::string& playerName, float waitTime, int numberOfPlayers,
                                                   const LevelParams& level);
    // Not the end of quick play: the network helper follows it with
    // quickPlayClicked_tryToCreateRoom, using the same kind of connection values.
    static void quickPlayClicked_OnJoinRoomFailed(bool isConnected, const std::string& regionCode, float ping,
                                                  const std::string& playerName, float waitTime,
                                                  const std::string& errorMessage, int errorCode);
    static void quickPlayClicked_tryToCreateRoom(bool isConnected, const std::string& regionCode, float ping,
                                                 const std::string& playerName, float waitTime,
                                                 const LevelParams& level, bool isTimeChallenge);
    // In quick play this means that no existing room could be joined and the player now has a new
    // one. Joining a room of others ends in quickPlayClicked_OnJoinRoomSuccess instead.
    static void quickPlayClicked_OnCreateRoomSuccess(bool isConnected, const std::string& regionCode, float ping,
                                                     const std::string& playerName, float waitTime,
                                                     const LevelParams& level, bool isTimeChallenge);
    static void quickPlayClicked_OnCreateRoomFailed(bool isConnected, const std::string& regionCode, float ping,
                                                    const std::string& playerName, float waitTime,
                                                    const LevelParams& level, bool isTimeChallenge,
                                                    const std::string& errorMessage, int errorCode);
    static void joinCustomGame_success(bool isConnected, const std::string& regionCode, float ping,
                                       const std::string& playerName, const std::string& roomName, float waitTime);
    static void joinCustomGame_error(bool isConnected, const std::string& regionCode, float ping,
                                     const std::string& playerName, const std::string& roomName, float waitTime,
                                     const std::string& errorMessage, int errorCode);
    // For the player who made the room; someone entering it by name is recorded through
    // joinCustomGame_success.
    static void createCustomGame_success(bool isConnected, const std::string& regionCode, float ping,
                                         const std::string& playerName, const std::string& roomName, float waitTime,
                                         const LevelParams& level);
    static void createCustomGame_error(bool isConnected, const std::string& regionCode, float ping,
                                       const std::string& playerName, const std::string& roomName, float waitTime,
                                       const std::string& errorMessage, int errorCode);

    // A visit to a level. The per-level counters belong to the active level, whichever is passed.

    static void multiplayerLevelLoaded(const std::string& regionCode, float ping, float waitTime,
                                       const LevelParams& level, bool isFromQuickPlay, bool createdRoom, bool isPrivate,
                                       bool isTimeChallenge, int numberOfPlayers);
    // hasSomeoneJoied matters together with createdRoom: a creator whose room stayed empty gets a
    // wait report in addition to the leave report. Passing true for an empty room would drop that
    // record.
    static void multiplayerLevelExit(const std::string& regionCode, float avgPing, float timeFromLevelLaunched,
                                     const LevelParams& level, bool isFromQuickPlay, bool createdRoom, bool isPrivate,
                                     bool isTimeChallenge, bool hasSomeoneJoied, int numberOfPlayersIncludingSelf);
    // Has no guard against repeats, so the caller has to make sure it runs once per visit. The
    // network helper does this with a flag that it clears when a level loads.
    static void firstPersonJoinedRoomCreatedByMe(const std::string& regionCode, float avgPing,
                                                 float timeFromLevelLaunched, const LevelParams& level,
                                                 bool isFromQuickPlay, bool isPrivate, bool isTimeChallenge);
    // Call once per round, since each call raises the round counters and restarts the level time
    // count.
    static void roundStarted(int numberOfPlayers, const LevelParams& level);
    // Pairs with roundStarted, whose time count it stops and saves. Call it for lost rounds too,
    // or they are missing from the totals and from the run of wins.
    static void roundCompleted(int numberOfPlayers, const LevelParams& level, bool hasWon);
    static void kickedForPing(float ping, const std::string& region, float avgPings);
    // The one kick that also takes the time since the level start, for its report.
    static void kickedForIdle(float ping, const std::string& region, float avgPings, float timeFromLevelStart);
    static void kickedOnPause(float ping, const std::string& region, float avgPings);
    static void kickedOnDisconnect(float ping, const std::string& region, float avgPings);

    // Gives the tier as a number for reports; callers outside this class can use it as well.
    static int getTier();
    static bool isDefaultName(const std::string& playerName);
    // Puts the class name and a dot in front of the key, so callers pass only the step and its
    // values.
    static void Log(const std::string& key);
};

}  // namespace qm
