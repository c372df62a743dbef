/*
 * Declares the component through which events for the engine sink are built, with one shared
 * object behind Instance(). The reports form three groups: single player, multiplayer and backend
 * operations. Callers hand over plain values for each event, so the argument lists carry the whole
 * meaning. Many of them hold runs of neighbouring flags and numbers that the compiler cannot tell
 * apart, and the order of these differs between reports.
 */
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace qm {

// The forward declaration is enough here because the type is only passed by reference. Code that
// fills or reads a LevelParams needs its full definition.
struct LevelParams;

/// Builds the events of the engine sink. It tests no switch: that is up to the reporters.
class CorvelAnalyticsController : public Component {
public:
    static Ref<CorvelAnalyticsController> Instance();

    // Only raises the flag that SdkStarted() reads. The call itself starts nothing else, and
    // repeating it changes nothing.
    void StartSDK() { sdkStarted = true; }
    bool SdkStarted() const { return sdkStarted; }

    // Six flags and two version numbers follow one another. Two swapped arguments still compile
    // and would file the values under the wrong names, so check each call against this order.
    void sendReportingEnabled(bool gameflow, bool behaviour, bool scenes, bool stars, bool leaderboards,
                              bool timeMilestone, int appVersion, int firstAppVersion);
    void reportAbTestApplied(const std::string& testID, const std::string& variantName);
    void reportAbTestAppAuthenticated(const std::string& testID, const std::string& variantName);

    // Single player.

    /// A first report for several launches at once is split into the first launch and the rest.
    void reportLevelGameflow(const std::string& level, bool launched, bool tcStarted, bool tcFinished, bool firstTime,
                             int value, float totalTimePlayed, int appVersion, int firstAppVersion);
    // `score`, `record` and `attempts` are all plain ints, with `isRecord` between them. An int
    // converts silently to bool, so a misplaced argument raises no error.
    void reportScore(const std::string& level, int score, int record, bool isRecord, int attempts,
                     const std::string& character, float totalTimePlayed, int appVersion);
    void reportStarsAchieved(const std::string& level, int stars, int attempts, const std::string& character,
                             int appVersion, int firstAppVersion);
    void reportBuy(const std::string& category, const std::string& name, float totalTimePlayed, int appVersion,
                   int firstAppVersion);

    // Multiplayer.

    void reportMultiOrSingleClicked(bool multi, bool isFirstTime, bool isFirstLaunch, bool isFirstAfterUpdate);
    void reportTutorialPopupMulti(bool yesClicked);
    void reportMultiplayerSceneOpenedFirst();
    void reportAttemptedToCreateQuickPlay(const std::string& regionCode, float waitTime, bool connected, float ping);
    // One report serves both ways into a room: `created` tells making one from joining one. No
    // wait is passed, unlike in reportStartedMultiGame().
    void reportAttemptedToJoinOrCreateGame(const std::string& regionCode, bool created, float ping, bool isQuickPlay,
                                           int tier, bool isTimeChallenge, bool isPrivate,
                                           const std::string& levelString);
    void reportStartedMultiGame(const std::string& regionCode, bool created, float ping, bool isQuickPlay, int tier,
                                bool isTimeChallenge, bool isPrivate, float waitTime, const std::string& levelString);
    // Takes the arguments of reportStartedMultiGame() with `error` put in before `levelString`.
    // Both are strings, so swapping them compiles.
    void reportFailedToStartMultiGame(const std::string& regionCode, bool created, float ping, bool isQuickPlay,
                                      int tier, bool isTimeChallenge, bool isPrivate, float waitTime,
                                      const std::string& error, const std::string& levelString);
    /// Unlike the others, this wait is in milliseconds.
    void reportFailedToJoinQuickPlay(const std::string& regionCode, float ping, int tier, bool isTimeChallenge,
                                     float waitTime, const std::string& error);
    // The flags stand in another order than in reportStartedMultiGame(): quick play comes before
    // creation, and private before time challenge. Don't copy an argument list from one call to
    // the other.
    void reportMultiplayerLevelLoaded(const std::string& regionCode, float waitTime, const LevelParams& level,
                                      bool isFromQuickPlay, bool createdRoom, bool isPrivate, bool isTimeChallenge,
                                      int numberOfPlayers);
    // `avgPing` is an int here but a float in the leave and kick reports, so a float passed in
    // loses its fraction: 87.6 becomes 87.
    void reportPlayerWait(bool success, float time, bool fromQuickPlay, bool timeChallenge, bool isPrivate, int tierNr,
                          const std::string& levelName, const std::string& regionCode, int avgPing);
    void reportLeaveMultiplayerGame(const std::string& regionCode, float avgPing, float timeFromLevelLaunched,
                                    bool createdGame, bool isFromQuickPlay, bool isTimeChallenge, bool hasSomeoneJoied);
    void reportKickedForPing(const std::string& region, float ping, float avgPing);
    void reportKicked(bool isPause, const std::string& region, float ping, float avgPing);

    // Backend operations: an attempt, or with `isResult` its outcome.

    void reportAuthenticate(bool isResult, bool isFirst, bool isSuccess, int reasonCode);
    // With `isResult` false there is no outcome yet, but `isSuccess` and `reasonCode` have no
    // defaults and must still be passed.
    void reportAuthenticateEmail(bool isResult, bool isFirst, bool isSuccess, int reasonCode);
    void reportReadProperties(bool isResult, bool isFirst, bool isSuccess, int reasonCode);
    void reportReadFiles(bool isResult, bool isFirst, bool isSuccess, int reasonCode);
    void reportUpgradeAccount(bool isResult, bool isFirst, bool isSuccess, int reasonCode);
    void reportMergeAccount(bool isResult, bool isFirst, bool isSuccess, int reasonCode);
    void reportLogout(bool isResult, bool isFirst, bool isSuccess, int reasonCode);
    // Here the attempt and its outcome are two methods instead of one with a flag, and the caller
    // supplies the event name. Use the same name in both so that the pair can be matched.
    void reportBrainCloudAttempt(const std::string& eventName, bool isFirst);
    void reportBrainCloudResult(const std::string& eventName, bool isFirst, bool isSuccess, int reasonCode);

private:
    // Has the four arguments of the named operations, such as reportLogout(), and adds the event
    // name that tells them apart.
    void reportOperation(const std::string& eventName, bool isResult, bool isFirst, bool isSuccess, int reasonCode);

    // `inline` lets the header define the static member, and all files that include it share this
    // one reference.
    static inline Ref<CorvelAnalyticsController> instance;
    // Starts as true, so SdkStarted() does not depend on an earlier call of StartSDK().
    bool sdkStarted = true;
};

}  // namespace qm
