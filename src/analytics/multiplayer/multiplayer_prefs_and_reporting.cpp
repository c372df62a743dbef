/*
 * Turns steps of the multiplayer flow into up to three kinds of record: a log line, a change to
 * stored preferences and a call on the analytics controller. The step methods get region, ping and
 * similar values from the caller and keep no session state between calls; what carries over lives
 * in the preferences. Helpers in the unnamed namespace build the shared log text, answer
 * first-time questions and raise per-level counters. Flags that mark a first time are read for the
 * report before they are set, and that order has to survive edits. The round methods also stop and
 * start the level timer.
 */
#include "analytics/multiplayer/multiplayer_prefs_and_reporting.h"

#include "analytics/multiplayer/multiplayer_analytics_controller.h"
#include "flow/levels/level_stats_manager.h"
#include "flow/levels/levels.h"
#include "multiplayer/player_tier_manager.h"
#include "platform/core/log.h"
#include "state/prefs_keys_main.h"
#include "state/prefs_keys_multiplayer.h"

namespace qm {

namespace {

using LevelKey = PrefsKeys::LevelKey;
using Reports = MultiplayerAnalyticsController;

// Used on both sides of the update test in reportModeChoice: the previous version has to be below
// it and the current one at or above it.
constexpr int FIRST_VERSION_WITH_MULTIPLAYER = 2000;

// fmt prints a bool as lowercase true or false, so flags pass through here to get the capitalised
// words. Both results are string literals, so the pointer stays valid for the whole run.
const char* text(bool flag) {
    return flag ? "True" : "False";
}

// Starts with a space because callers put it directly behind a step name. A connected player in
// region "eu" with ping 45.5 gives " isConnected: True region:euping: 45.5", so a log search has
// to match that exact spacing.
std::string connectionText(bool isConnected, const std::string& region, float ping) {
    return fmt::format(" isConnected: {} region:{}ping: {}", text(isConnected), region, ping);
}

std::string visitText(const LevelParams& level, bool isFromQuickPlay) {
    return fmt::format("Level: {}quickPlay: {}", level.makeString(), text(isFromQuickPlay));
}

// The step name has to arrive as an argument, since __func__ used in here would give logStep and
// not the public method that was called. Callers that have no wait to show leave waitTime out, and
// the line then ends with the player name.
void logStep(const char* step, bool isConnected, const std::string& region, float ping, const std::string& playerName,
             std::optional<float> waitTime = {}) {
    std::string line = step + connectionText(isConnected, region, ping) + " playerName" + playerName;
    // Tests whether a value was passed, not whether it is non-zero: a wait of 0 is still written,
    // an omitted one adds nothing.
    if (waitTime) line += fmt::format("waitTime: {}", *waitTime);
    MultiplayerPrefsAndReporting::Log(line);
}

// Gives the four kick methods one line layout, so that in the log they are told apart by the
// method name in front.
void logKick(const char* kick, float ping, const std::string& region, float avgPings) {
    MultiplayerPrefsAndReporting::Log(fmt::format("{} ping: {} region: {} avgPings: {}", kick, ping, region, avgPings));
}

// Stays true until quickPlayClicked, createCustomGameClicked or joinCustomGameClicked stores the
// attempted flag. Those methods have to ask before they set it; the other way round, even the very
// first attempt would be reported as a repeated one.
bool isFirstContact() {
    return !PrefsKeysMultiplayer::getAttemptedToPlayMultiplayer();
}

// Common path of the two mode buttons. It collects three first-time facts for one report: whether
// the choice is new to the player, whether this is the first launch, and whether the player has
// just updated from a version below the multiplayer bound.
void reportModeChoice(bool multiplayer) {
    const int last = PrefsKeysMain::getLastVersion(1000);
    // Previous 1990 and current 2010 give true. Previous 2000 and current 2010 give false, because
    // the bound itself already counts as having multiplayer. A previous version of 0 or less is
    // ruled out by the first test.
    const bool firstAfterUpdate = last > 0 && last < FIRST_VERSION_WITH_MULTIPLAYER &&
                                  PrefsKeysMain::getCurrentVersion(1000) >= FIRST_VERSION_WITH_MULTIPLAYER;
    Reports::reportMultiOrSingleClicked(multiplayer, !PrefsKeysMultiplayer::getMultiplayerOptionPresented(),
                                        PrefsKeysMain::getFirstLaunch(), firstAfterUpdate);
    // Has to follow the report. Set earlier, the negated flag passed above would be false on the
    // first choice as well.
    PrefsKeysMultiplayer::setMultiplayerOptionPresented(true);
}

// The pointer to member lets one helper serve any int counter of LevelPrefs. Nothing ties counter
// and key together, so the caller has to pass a matching pair; a mismatch would store one
// counter's total under another's key.
void countInActiveLevel(int LevelPrefs::*counter, LevelKey key) {
    const LevelParams level = Levels::Instance()->getActiveLevel();
    // The reference reaches into the object that getLevelPrefs hands back, so the increment below
    // changes that object. With a plain int the change would stay in a local copy and be lost to
    // later readers of the object.
    int& count = Levels::Instance()->getLevelPrefs(level).*counter;
    // Stops at the largest int, because signed overflow is undefined behaviour in C++. A counter
    // already at the limit keeps its value and is simply stored again.
    if (count < std::numeric_limits<int>::max()) ++count;
    // Stores the new total and not the step: a counter that held 4 is written as 5.
    PrefsKeys::setLevelKeyInt(level, key, count);
}

}  // namespace

void MultiplayerPrefsAndReporting::singleplayerClicked() {
    Log(__func__);
    // False stands for the single player choice. multiplayerClicked sends true down the same path,
    // so either button marks the option as presented.
    reportModeChoice(false);
}

void MultiplayerPrefsAndReporting::multiplayerClicked() {
    Log(__func__);
    reportModeChoice(true);
}

// The tutorial answers go straight to the report, true for yes and false for no. Nothing is
// stored, so a repeated answer is reported again.
void MultiplayerPrefsAndReporting::multiplayerTutorialYesClicked() {
    Reports::reportMultiplayerTutorialClicked(true);
}

void MultiplayerPrefsAndReporting::multiplayerTutorialNoClicked() {
    Reports::reportMultiplayerTutorialClicked(false);
}

void MultiplayerPrefsAndReporting::multiplayerSelectSceneOpened(bool isConnected, const std::string& regionCode,
                                                                float ping) {
    Log(__func__ + connectionText(isConnected, regionCode, ping));
    // The log line above is written at each opening, while the report goes out only as long as the
    // stored flag is unset. The flag is therefore read here and set afterwards.
    if (!PrefsKeysMultiplayer::getMultiplayerSceneOpened()) Reports::reportMultiplayerSceneOpened();
    PrefsKeysMultiplayer::setMultiplayerSceneOpened(true);
}

void MultiplayerPrefsAndReporting::quickPlayClicked(bool isConnected, const std::string& regionCode, float ping,
                                                    const std::string& playerName) {
    logStep(__func__, isConnected, regionCode, ping, playerName);
    // The answer is worked out before the next line sets the flag: with no earlier attempt stored,
    // the first click reports true and a second one false.
    Reports::reportQuickPlayButtonClicked(isFirstContact());
    PrefsKeysMultiplayer::setAttemptedToPlayMultiplayer(true);
}

// Opening the join menu reads the first-contact answer but does not count as an attempt. A player
// who looks at the menu and backs out is still a first contact at the next click.
void MultiplayerPrefsAndReporting::menuJoinCustomGameClicked(bool isConnected, const std::string& regionCode,
                                                             float ping, const std::string& playerName) {
    logStep(__func__, isConnected, regionCode, ping, playerName);
    Reports::reportJoinCustomClicked(isFirstContact());
}

// Like the join menu, this leaves the attempted flag alone; createCustomGameClicked sets it once
// the player confirms the room.
void MultiplayerPrefsAndReporting::menuCreateCustomGameClicked(bool isConnected, const std::string& regionCode,
                                                               float ping, const std::string& playerName) {
    logStep(__func__, isConnected, regionCode, ping, playerName);
    Reports::reportCreateCustomClicked(isFirstContact());
}

// Sends two reports for one click: the button press with the first-contact answer, then the
// attempt with the settings of the room. Only the first depends on the attempted flag, so the flag
// has to be set after it.
void MultiplayerPrefsAndReporting::createCustomGameClicked(bool isConnected, const std::string& regionCode, float ping,
                                                           const std::string& playerName, bool isTimeChallenge,
                                                           bool isPrivate, const LevelParams& level,
                                                           const std::string& roomName) {
    logStep(__func__, isConnected, regionCode, ping, playerName);
    Reports::reportCreateCustomCreateClicked(isFirstContact());
    PrefsKeysMultiplayer::setAttemptedToPlayMultiplayer(true);
    Reports::reportCustomGameCreateAttempt(regionCode, ping, isPrivate, isTimeChallenge, getTier(), level);
}

void MultiplayerPrefsAndReporting::createCustomGame_invalidRoomName(bool isConnected, const std::string& regionCode,
                                                                    float ping, const std::string& playerName,
                                                                    bool isTimeChallenge, bool isPrivate,
                                                                    const LevelParams& level,
                                                                    const std::string& roomName) {
    logStep(__func__, isConnected, regionCode, ping, playerName);
    // True marks the create form; joinCustomGame_invalidRoomName sends false through the same
    // report. Neither of the two changes the attempted flag.
    Reports::reportInvalidRoomName(true);
}

void MultiplayerPrefsAndReporting::joinCustomGameClicked(bool isConnected, const std::string& regionCode, float ping,
                                                         const std::string& playerName, const std::string& roomName) {
    logStep(__func__, isConnected, regionCode, ping, playerName);
    // Reads the attempted flag, so it has to stay above the line that sets it.
    Reports::reportJoinCustomJoinClicked(isFirstContact());
    PrefsKeysMultiplayer::setAttemptedToPlayMultiplayer(true);
    // No privacy or time challenge setting is passed to this method, unlike
    // createCustomGameClicked, so the report gets two constant false values.
    Reports::reportCustomGameJoinAttempt(regionCode, ping, false, false, getTier());
}

void MultiplayerPrefsAndReporting::joinCustomGame_invalidRoomName(bool isConnected, const std::string& regionCode,
                                                                  float ping, const std::string& playerName,
                                                                  const std::string& roomName) {
    logStep(__func__, isConnected, regionCode, ping, playerName);
    Reports::reportInvalidRoomName(false);
}

void MultiplayerPrefsAndReporting::quickPlayClicked_error(bool isConnected, const std::string& regionCode, float ping,
                                                          const std::string& playerName,
                                                          const std::string& errorMessage, int errorCode) {
    logStep(__func__, isConnected, regionCode, ping, playerName);
    // The connection state is the one value this report takes, which separates errors while
    // connected from errors while offline.
    Reports::reportQuickPlayError(isConnected);
}

void MultiplayerPrefsAndReporting::quickPlayClicked_tryToJoinRoom(bool isConnected, const std::string& regionCode,
                                                                  float ping, const std::string& playerName) {
    logStep(__func__, isConnected, regionCode, ping, playerName);
    // The constant true recurs in the quick play reports of join and create results, where the
    // custom game reports pass false in the same position. Check it when copying a call from one
    // family to the other.
    Reports::reportQuickPlayJoinAttempt(regionCode, ping, true, getTier());
}

void MultiplayerPrefsAndReporting::quickPlayClicked_OnJoinRoomSuccess(bool isConnected, const std::string& regionCode,
                                                                      float ping, const std::string& playerName,
                                                                      float waitTime, int numberOfPlayers,
                                                                      const LevelParams& level) {
    logStep(__func__, isConnected, regionCode, ping, playerName, waitTime);
    Reports::reportQuickPlayJoinSuccess(regionCode, ping, waitTime, true, getTier(), level, numberOfPlayers);
}

// The log line carries the connection values and the wait, while the error text travels with the
// report. The network helper calls quickPlayClicked_tryToCreateRoom directly after this, so one
// failed search gives two records.
void MultiplayerPrefsAndReporting::quickPlayClicked_OnJoinRoomFailed(bool isConnected, const std::string& regionCode,
                                                                     float ping, const std::string& playerName,
                                                                     float waitTime, const std::string& errorMessage,
                                                                     int errorCode) {
    logStep(__func__, isConnected, regionCode, ping, playerName, waitTime);
    Reports::reportQuickPlayJoinFailure(regionCode, ping, waitTime, true, getTier(), errorMessage);
}

void MultiplayerPrefsAndReporting::quickPlayClicked_tryToCreateRoom(bool isConnected, const std::string& regionCode,
                                                                    float ping, const std::string& playerName,
                                                                    float waitTime, const LevelParams& level,
                                                                    bool isTimeChallenge) {
    logStep(__func__, isConnected, regionCode, ping, playerName, waitTime);
    // The argument order differs from the neighbouring reports: the connection state comes first,
    // and neither the tier nor the quick play constant is passed.
    Reports::reportQuickPlayCreateAttempt(isConnected, regionCode, ping, waitTime);
}

void MultiplayerPrefsAndReporting::quickPlayClicked_OnCreateRoomSuccess(bool isConnected, const std::string& regionCode,
                                                                        float ping, const std::string& playerName,
                                                                        float waitTime, const LevelParams& level,
                                                                        bool isTimeChallenge) {
    logStep(__func__, isConnected, regionCode, ping, playerName, waitTime);
    Reports::reportQuickPlayCreateSuccess(regionCode, ping, waitTime, true, getTier(), level);
}

void MultiplayerPrefsAndReporting::quickPlayClicked_OnCreateRoomFailed(bool isConnected, const std::string& regionCode,
                                                                       float ping, const std::string& playerName,
                                                                       float waitTime, const LevelParams& level,
                                                                       bool isTimeChallenge,
                                                                       const std::string& errorMessage, int errorCode) {
    logStep(__func__, isConnected, regionCode, ping, playerName, waitTime);
    Reports::reportQuickPlayCreateFailure(regionCode, ping, waitTime, true, getTier(), errorMessage);
}

void MultiplayerPrefsAndReporting::joinCustomGame_success(bool isConnected, const std::string& regionCode, float ping,
                                                          const std::string& playerName, const std::string& roomName,
                                                          float waitTime) {
    logStep(__func__, isConnected, regionCode, ping, playerName, waitTime);
    // Two constants are passed: the false before the tier takes the place of the true in the quick
    // play reports, and the last one has no counterpart there.
    Reports::reportCustomGameJoinSuccess(regionCode, ping, waitTime, false, getTier(), false);
}

void MultiplayerPrefsAndReporting::joinCustomGame_error(bool isConnected, const std::string& regionCode, float ping,
                                                        const std::string& playerName, const std::string& roomName,
                                                        float waitTime, const std::string& errorMessage,
                                                        int errorCode) {
    logStep(__func__, isConnected, regionCode, ping, playerName, waitTime);
    Reports::reportCustomGameJoinFailure(regionCode, ping, waitTime, false, getTier(), errorMessage, false);
}

// Passes the level on to its report, which joinCustomGame_success cannot do because it is given
// none.
void MultiplayerPrefsAndReporting::createCustomGame_success(bool isConnected, const std::string& regionCode, float ping,
                                                            const std::string& playerName, const std::string& roomName,
                                                            float waitTime, const LevelParams& level) {
    logStep(__func__, isConnected, regionCode, ping, playerName, waitTime);
    Reports::reportCustomGameCreateSuccess(regionCode, ping, waitTime, false, getTier(), level, false);
}

void MultiplayerPrefsAndReporting::createCustomGame_error(bool isConnected, const std::string& regionCode, float ping,
                                                          const std::string& playerName, const std::string& roomName,
                                                          float waitTime, const std::string& errorMessage,
                                                          int errorCode) {
    logStep(__func__, isConnected, regionCode, ping, playerName, waitTime);
    Reports::reportCustomGameCreateFailure(regionCode, ping, waitTime, false, getTier(), errorMessage, false);
}

// Records the start of a visit. The flags are only ever raised here, never cleared, and the game
// is counted twice: once in the overall total and once for the active level.
void MultiplayerPrefsAndReporting::multiplayerLevelLoaded(const std::string& regionCode, float ping, float waitTime,
                                                          const LevelParams& level, bool isFromQuickPlay,
                                                          bool createdRoom, bool isPrivate, bool isTimeChallenge,
                                                          int numberOfPlayers) {
    Log(fmt::format("{} region:{}ping: {}waitTime: {}{} created: {} numberOfPlayers: {}", __func__, regionCode, ping,
                    waitTime, visitText(level, isFromQuickPlay), text(createdRoom), numberOfPlayers));
    PrefsKeysMultiplayer::setMultiplayerPlayed(true);
    // Someone who joined a room counts as playing with others whatever the player count says. A
    // creator needs a count above 1: with 1 the flag is left as it is, with 2 it is set. A creator
    // who starts alone can still get it later through firstPersonJoinedRoomCreatedByMe.
    if (numberOfPlayers > 1 || !createdRoom) PrefsKeysMultiplayer::setMultiplayerPlayedWithOthers(true);
    PrefsKeysMultiplayer::addMultiplayerGamesStarted(1);
    countInActiveLevel(&LevelPrefs::gamesStartedMultiplayer, LevelKey::MultiGamesStarted);
}

void MultiplayerPrefsAndReporting::multiplayerLevelExit(const std::string& regionCode, float avgPing,
                                                        float timeFromLevelLaunched, const LevelParams& level,
                                                        bool isFromQuickPlay, bool createdRoom, bool isPrivate,
                                                        bool isTimeChallenge, bool hasSomeoneJoied,
                                                        int numberOfPlayersIncludingSelf) {
    Log(fmt::format("{} region:{}avgping: {}timeInLevel: {}{} created: {} numberOfPlayers: {}", __func__, regionCode,
                    avgPing, timeFromLevelLaunched, visitText(level, isFromQuickPlay), text(createdRoom),
                    numberOfPlayersIncludingSelf));
    // Covers the creator who leaves before anybody came. If somebody did join,
    // firstPersonJoinedRoomCreatedByMe is the method that reports the wait, so this test keeps one
    // wait from being reported with both outcomes.
    if (createdRoom && !hasSomeoneJoied) {
        // The leading false says that the wait ended without another player; the first-joiner
        // report sends true. The average ping is rounded to a whole number for this report but
        // goes unrounded into the leave report below.
        Reports::reportPlayerWait(false, timeFromLevelLaunched, isFromQuickPlay, isTimeChallenge, isPrivate, getTier(),
                                  level.makeString(), regionCode, roundToInt(avgPing));
    }
    Reports::reportLeaveMultiplayerGame(regionCode, avgPing, timeFromLevelLaunched, createdRoom, isFromQuickPlay,
                                        isTimeChallenge, hasSomeoneJoied, numberOfPlayersIncludingSelf);
}

void MultiplayerPrefsAndReporting::firstPersonJoinedRoomCreatedByMe(const std::string& regionCode, float avgPing,
                                                                    float timeFromLevelLaunched,
                                                                    const LevelParams& level, bool isFromQuickPlay,
                                                                    bool isPrivate, bool isTimeChallenge) {
    Log(fmt::format("{} region:{}avgPing: {}timeInLevel: {}{}", __func__, regionCode, avgPing, timeFromLevelLaunched,
                    visitText(level, isFromQuickPlay)));
    // Needed for a creator who loaded the level alone, since multiplayerLevelLoaded leaves the
    // flag untouched for a room of one.
    PrefsKeysMultiplayer::setMultiplayerPlayedWithOthers(true);
    Reports::reportPlayerWait(true, timeFromLevelLaunched, isFromQuickPlay, isTimeChallenge, isPrivate, getTier(),
                              level.makeString(), regionCode, roundToInt(avgPing));
}

// Counts the round when it starts, so a round that is abandoned still shows up as started without
// a matching completed one.
void MultiplayerPrefsAndReporting::roundStarted(int numberOfPlayers, const LevelParams& level) {
    Log(fmt::format("{} numberOfPlayers:{} Level: {}", __func__, numberOfPlayers, level.makeString()));
    PrefsKeysMultiplayer::addMultiplayerRoundsStarted(1);
    countInActiveLevel(&LevelPrefs::roundsStartedMultiplayer, LevelKey::MultiRoundsStarted);
    // Stopping comes first so that time already being counted is saved before a new count begins
    // with the round.
    LevelStatsManager::Instance()->stopCountingTimeAndSave();
    LevelStatsManager::Instance()->startCountingTime();
}

// Counts the finished round for every result and adds the win counters on top, so a won round
// raises both the completed and the won totals.
void MultiplayerPrefsAndReporting::roundCompleted(int numberOfPlayers, const LevelParams& level, bool hasWon) {
    Log(fmt::format("{} numberOfPlayers:{} Level: {} hasWon: {}", __func__, numberOfPlayers, level.makeString(),
                    text(hasWon)));
    PrefsKeysMultiplayer::addMultiplayerRoundsCompleted(1);
    // Ends the count begun in roundStarted. No new one is started here; that is left to the next
    // roundStarted.
    LevelStatsManager::Instance()->stopCountingTimeAndSave();
    countInActiveLevel(&LevelPrefs::roundsFinishedMultiplayer, LevelKey::MultiRoundsFinished);
    if (hasWon) {
        PrefsKeysMultiplayer::addMultiplayerRoundsWon(1);
        countInActiveLevel(&LevelPrefs::roundsWonMultiplayer, LevelKey::MultiRoundsWon);
    }
    // Stands outside the win branch because a loss has to be passed on too: 1 goes in for a win, 0
    // for a loss.
    PrefsKeysMultiplayer::addOrResetGamesWonInTheRow(hasWon ? 1 : 0);
}

void MultiplayerPrefsAndReporting::kickedForPing(float ping, const std::string& region, float avgPings) {
    logKick(__func__, ping, region, avgPings);
    Reports::reportKickedForPing(ping, region, avgPings);
}

void MultiplayerPrefsAndReporting::kickedForIdle(float ping, const std::string& region, float avgPings,
                                                 float timeFromLevelStart) {
    logKick(__func__, ping, region, avgPings);
    // The time since the level start goes into this report alone; the shared kick line does not
    // show it.
    Reports::reportKickedForIdle(ping, region, avgPings, timeFromLevelStart);
}

void MultiplayerPrefsAndReporting::kickedOnPause(float ping, const std::string& region, float avgPings) {
    logKick(__func__, ping, region, avgPings);
    Reports::reportKickedOnPause(ping, region, avgPings);
}

void MultiplayerPrefsAndReporting::kickedOnDisconnect(float ping, const std::string& region, float avgPings) {
    logKick(__func__, ping, region, avgPings);
    Reports::reportKickedOnDisconnect(ping, region, avgPings);
}

// Asks the tier manager at each call and keeps no copy, so a report carries the tier as it is when
// the report is made. The cast turns the tier into the plain int that the reports are given.
int MultiplayerPrefsAndReporting::getTier() {
    return static_cast<int>(PlayerTierManager::getTierForPlayer());
}

// Matches exactly two spellings. "PLAYER", "player1" and an empty name all give false.
bool MultiplayerPrefsAndReporting::isDefaultName(const std::string& playerName) {
    return playerName == "player" || playerName == "Player";
}

// Callers build their text before the switch is tested, so turning logs off saves the output but
// not the formatting. The switch affects log lines alone; reports and stored counters carry on.
void MultiplayerPrefsAndReporting::Log(const std::string& key) {
    if (!logsEnabled) return;
    const std::string line = "MultiplayerPrefsAndReporting." + key;
    // An empty color gives the plain line, any other value wraps it in a color tag for log viewers
    // that read such markup. The line is passed as an argument, so braces in a player name are not
    // taken for format fields.
    logLine(LogLevel::Info, color.empty() ? line : fmt::format("<color='{}'>{}</color>", color, line));
}

}  // namespace qm
