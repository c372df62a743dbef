/*
 * Checks the lines and counters that multiplayer play produces, from the first menu click through
 * matchmaking and waiting to kicks and finished rounds. Calls on the facade and the controller get
 * region, ping and waiting time as literals, so the numbers in an expected line can be traced to
 * the arguments. NetworkAnalyticsHelper instead measures time between its own calls, which is why
 * those tests advance the simulated clock. Order matters within a test, because First or Next in a
 * line depends on counters that earlier calls have raised.
 */
#include "analytics/multiplayer/multiplayer_analytics_controller.h"
#include "analytics/multiplayer/multiplayer_prefs_and_reporting.h"
#include "analytics/multiplayer/network_analytics_helper.h"
#include "analytics/reporting_fixture.h"
#include "state/prefs_keys_multiplayer.h"

namespace qm {
namespace {

using Facade = MultiplayerPrefsAndReporting;
using Online = MultiplayerAnalyticsController;
using MultiplayerReports = ReportingTest;

TEST_F(MultiplayerReports, OnlyTheFirstChoiceAndContactCountAsFirst) {
    // A last version below the current one makes this the first start after an update. No launch
    // has been counted either, so the first click reports both an update and a new player. The 91
    // in the lines is the fixture's 90.7 seconds, rounded.
    PrefsKeysMain::setLastVersion(1500);
    PrefsKeysMain::setCurrentVersion(2000);
    expectReports({
        {[] { Facade::multiplayerClicked(); },
         {"engine MultiplayerClicked isFirstTime=true isFirstLaunch=true isFirstAfterUpdate=true",
          "web MultiplayerFirstContact|FirstChoiceUpdate|multiplayerClicked|91",
          "web MultiplayerFirstContact|FirstChoiceNewPlayer|multiplayerClicked|91",
          "web MultiplayerBehaviourFlow|multiplayerClicked|First|91"}},
        {[] { Facade::multiplayerClicked(); },
         {"engine MultiplayerClicked isFirstTime=false isFirstLaunch=true isFirstAfterUpdate=true",
          "web MultiplayerBehaviourFlow|multiplayerClicked|Next|91"}},
        {[] { Facade::multiplayerSelectSceneOpened(true, "eu", 40); },
         {"engine MSSceneFirst",
          "web MultiplayerBehaviourFlow|MultiplayerSceneOpenedFirst|MultiplayerSceneOpenedFirst|1"}},
        {[] { Facade::multiplayerSelectSceneOpened(true, "eu", 40); }, {}},
        {[] { Facade::menuJoinCustomGameClicked(true, "eu", 40, "Ann"); },
         {"web MultiplayerFirstContact|FistTimeInMultiplayer|JoinCustomClicked|1"}},
        {[] { Facade::quickPlayClicked(true, "eu", 40, "Ann"); },
         {"web MultiplayerFirstContact|FistTimeInMultiplayer|QuickPlayClicked|1"}},
        {[] { Facade::menuJoinCustomGameClicked(true, "eu", 40, "Ann"); }, {}},
    });
}

TEST_F(MultiplayerReports, MatchmakingSteps) {
    const std::string joined =
        R"(engine StartGameSuccess CreateGame=false isQuickPlay=true waitTime=1.2346 )"
        R"(regionCode="eu" ping=40.0 tier="Tier_2" isTimeChallenge=true isPrivate=false Level="House_0_0")";
    // The same call runs twice, so the differences between the two lists come from the counters
    // alone: First turns into Next, and lines for the ping and the level are added. The wait of
    // 1.2346 seconds is sent to the web as 1235 milliseconds.
    const auto join = [] { Facade::quickPlayClicked_OnJoinRoomSuccess(true, "eu", 40, "Ann", 1.2346f, 3, HOME); };
    expectReports({
        {join,
         {joined, "web MultiplayerBehaviourFlow|QuickPlayJoinSuccess|First|1235",
          "web MultiplayerBehaviourFlow|QuickPlayJoinSuccess|FirstPlayers|3",
          "web MultiplayerBehaviourFlow_eu|QuickPlayJoinSuccess|First|1235"}},
        {join,
         {joined, "web MultiplayerBehaviourFlow|QuickPlayJoinSuccess|Next|1235",
          "web MultiplayerBehaviourFlow|QuickPlayJoinSuccess|NextPing|40",
          "web MultiplayerBehaviourFlow|QuickPlayJoinSuccess|NextPlayers|3",
          "web MultiplayerBehaviourFlow|QuickPlayJoinSuccess|House_0_0|1235",
          "web MultiplayerBehaviourFlow_eu|QuickPlayJoinSuccess|Next|1235"}},
    });

    // The key joins category, event and region. Raising it by hand makes the failure below a Next
    // for "eu" while the line without a region still says First, which shows that the two are
    // counted apart.
    PrefsKeysAnalytics::setEventsReported("MultiplayerBehaviourFlowCustomGameJoinFailureeu", 1);
    expectReports({
        {[] { Online::reportCustomGameCreateAttempt("eu", 40, true, false, 1, HOME); },
         {R"(engine AttemptedStartGame CreateGame=true isQuickPlay=false regionCode="eu" ping=40.0 )"
          R"(tier="Tier_1" isTimeChallenge=false isPrivate=true Level="House_0_0")",
          "web MultiplayerBehaviourFlow|CustomGameTryCreate|First|1",
          "web MultiplayerBehaviourFlow|CustomGameTryCreate|Total|1",
          "web MultiplayerBehaviourFlow_eu|CustomGameTryCreate|First|1",
          "web MultiplayerBehaviourFlow_eu|CustomGameTryCreate|Total|1"}},
        {[] { Facade::joinCustomGame_error(true, "eu", 40, "Ann", "Den", 2, "full", 5); },
         {R"(engine StartGameFailure CreateGame=false isQuickPlay=false waitTime=2.0 regionCode="eu" )"
          R"(ping=40.0 tier="Tier_2" isTimeChallenge=false isPrivate=false error="full" Level="undefined")",
          "web MultiplayerBehaviourFlow|CustomGameJoinFailure|First|2000",
          "web MultiplayerBehaviourFlow|CustomGameJoinFailure|Error full|40",
          "web MultiplayerBehaviourFlow_eu|CustomGameJoinFailure|Next|2000",
          "web MultiplayerBehaviourFlow_eu|CustomGameJoinFailure|NextPing|40",
          "web MultiplayerBehaviourFlow_eu|CustomGameJoinFailure|Error full|40"}},
    });
}

TEST_F(MultiplayerReports, WaitingInVainAndLeaving) {
    // The player leaves after 12 seconds without company, so the wait ends with success=false and
    // the web gets 12000 milliseconds. The average ping of 30.5 stays whole in the engine's
    // leaving line and becomes 30 in the web lines.
    expectReports({
        {[] { Facade::multiplayerLevelExit("eu", 30.5f, 12, HOME, true, true, false, true, false, 1); },
         {"engine PlayerWaitForOthers success=false time=12.0 fromQuickPlay=true timeChallenge=true "
          R"(isPrivate=false tierNr="Tier_2" levelName="House_0_0" regionCode="eu" avgPing=30)",
          "web MultiplayerPlayerWaiting|PlayerLeft|Total|12000",
          "web MultiplayerPlayerWaiting|PlayerLeft|House_0_0|12000",
          "web MultiplayerPlayerWaiting|PlayerLeft|QuickPlay|12000",
          "web MultiplayerPlayerWaiting|eu_PlayerLeft|Total|12000",
          "web MultiplayerPlayerWaiting|eu_PlayerLeft|TotalPing|30",
          "web MultiplayerPlayerWaiting|eu_PlayerLeft|House_0_0|12000",
          "web MultiplayerPlayerWaiting|eu_PlayerLeft|QuickPlay|12000",
          "engine PlayerLeftMultiplayerGame time=12.0 hasSomeoneJoied=false isTimeChallenge=true "
          R"(isFromQuickPlay=true createdGame=true timeFromLevelLaunched=12.0 regionCode="eu" avgPing=30.5)",
          "web Multiplayer|PlayerLeftGame|Alone|1", "web Multiplayer|PlayerLeftGame|AlonePing|30",
          "web Multiplayer|PlayerLeftGame|eu_Alone|1", "web Multiplayer|PlayerLeftGame|eu_AlonePing|30"}},
    });
}

TEST_F(MultiplayerReports, Kicks) {
    // With an average ping of 0 the Ratio line is still sent, with the value 0.
    expectReports({
        {[] { Facade::kickedForPing(1200, "eu", 0); },
         {R"(engine KickedForPing region="eu" ping=1200.0 avgPing=0.0)", "web Multiplayer|KikcedForPing|Ping|1200",
          "web Multiplayer|KikcedForPing|Ratio|0", "web Multiplayer|eu_KikcedForPing|Ping|1200"}},
        {[] { Facade::kickedOnPause(50, "eu", 60); },
         {R"(engine Kicked isOnPause=true region="eu" ping=50.0 avgPing=60.0)",
          "web Multiplayer|KickedOnPause|First|50", "web Multiplayer|euKickedOnPause|First|50"}},
    });
}

TEST_F(MultiplayerReports, TheHelperFollowsAQuickPlayThatCreatesItsRoom) {
    // Without regions the MultiplayerBehaviourFlow_eu kind of line disappears, so the exact list
    // below holds just the plain ones.
    AnalyticsSettings::REPORT_MULTIPLAYER_REGIONS = false;
    NetworkAnalyticsHelper& helper = *NetworkAnalyticsHelper::Instance();
    // This call starts the time that the next two steps report. The failed join does not restart
    // it: the failure and the attempt to create come at 1000 milliseconds, the joined room at
    // 2000. Because a failed join came before, entering the room counts as CreateSuccess and not
    // as JoinSuccess.
    helper.TryRandom(GARDEN);
    game.wait(1);
    helper.onRandomJoinFailed(1, "no match");
    game.wait(1);
    helper.onJoinedRoom("House_0_0");
    EXPECT_EQ(reports.take("web"), (Reports{"web MultiplayerBehaviourFlow|QuickPlayJoinFailure|First|1000",
                                            "web MultiplayerBehaviourFlow|QuickPlayTryCreate|First|1000",
                                            "web MultiplayerBehaviourFlow|QuickPlayCreateSuccess|First|2000"}));

    // Loading the level starts the wait for others. Three seconds later nobody has joined, so
    // leaving reports 3000 milliseconds under the level of the joined room, not the GARDEN asked
    // for at first. The visit counts as multiplayer played, but not as played with others.
    helper.LevelLoaded();
    game.wait(3);
    helper.LeaveLevel();
    EXPECT_THAT(reports.take(), testing::Contains("web MultiplayerPlayerWaiting|PlayerLeft|House_0_0|3000"));
    EXPECT_TRUE(PrefsKeysMultiplayer::getMultiplayerPlayed());
    EXPECT_FALSE(PrefsKeysMultiplayer::getMultiplayerPlayedWithOthers());
}

TEST_F(MultiplayerReports, ATimeThatWasNeverStartedSaturates) {
    // No TryRandom came before, so there is no start time to subtract. The resulting wait does not
    // fit the report's integer and arrives as the lowest 32-bit value.
    NetworkAnalyticsHelper::Instance()->onRandomJoinFailed(1, "no match");
    EXPECT_THAT(reports.take(),
                testing::Contains("web MultiplayerBehaviourFlow|QuickPlayJoinFailure|First|-2147483648"));
}

TEST_F(MultiplayerReports, RoundsCountForTheActiveLevel) {
    GameState::setMultiplayerMode(true);
    // HOME is the active level of the fixture and needs stored data before rounds can be added to
    // it. The calls below name GARDEN, yet the counts are expected under HOME.
    PrefsKeys::initializeLevel(HOME, true);
    // Win, loss, win gives three rounds and two wins. The loss ends the first streak, so the
    // number won in a row is 1 at the end.
    for (bool won : {true, false, true}) {
        Facade::roundStarted(2, GARDEN);
        game.wait(2);
        Facade::roundCompleted(2, GARDEN, won);
        game.wait(1);
    }

    const LevelPrefs stored = PrefsKeys::loadLevelData(HOME);
    EXPECT_EQ(stored.roundsStartedMultiplayer, 3);
    EXPECT_EQ(stored.roundsFinishedMultiplayer, 3);
    EXPECT_EQ(stored.roundsWonMultiplayer, 2);
    EXPECT_EQ(PrefsKeysMultiplayer::getMultiplayerRoundsCompleted(), 3);
    EXPECT_EQ(PrefsKeysMultiplayer::getMultiplayerRoundsWon(), 2);
    EXPECT_EQ(PrefsKeysMultiplayer::getGamesWonInTheRow(), 1);
    // Three rounds of two seconds make 6; the second that passes after each round is left out.
    EXPECT_NEAR(PrefsKeysMultiplayer::getMultiplayerTotalTimePlayed(), 6, 0.05);
}

}  // namespace
}  // namespace qm
