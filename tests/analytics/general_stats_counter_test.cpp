/*
 * Checks how play time, income, scene loads and pauses become stored totals and reports. The
 * fixture has set up the player, two levels and the scene "Park" before a test body runs, so the
 * counter starts from known values. Tests either write a total and call the counter, or let the
 * simulated runtime pass time, pause and load scenes, then compare the lines sent and the totals
 * in the preferences.
 */
#include "analytics/general_stats_counter.h"

#include "analytics/reporting_fixture.h"
#include "analytics/time_milestones.h"
#include "platform/audio/audio.h"
#include "state/prefs_keys_multiplayer.h"

namespace qm {
namespace {

using Source = PrefsKeysMain::ResourcesSource;
using Statistics = ReportingTest;
using testing::IsEmpty;

GeneralStatsCounter& counter() {
    return *GeneralStatsCounter::Instance();
}

// The counter reads the played time from the preferences, so a test can jump to a moment without
// waiting for it.
void checkMilestonesAt(float secondsPlayed) {
    PrefsKeysMain::setTotalTimePlayed(secondsPlayed);
    counter().checkAndSendTimeMilestone();
}

TEST_F(Statistics, AMilestoneIsReportedOnceASecondAfterItsTime) {
    turnOnUserSwitches();
    PrefsKeysMain::setLaunchCnt(3);
    PrefsKeysMultiplayer::setMultiplayerTotalTimePlayed(150.5f);
    // Five minutes are 300 seconds, but 300.9 still sends nothing and 301 does. The last value is
    // the multiplayer share of the time, 150.5 / 301 = 0.5.
    expectReports({
        {[] { checkMilestonesAt(299); }, {}},
        {[] { checkMilestonesAt(300.9f); }, {}},
        {[] { checkMilestonesAt(301); },
         {"web TimeMilestone|0005 min|TimeChallengesFinished|0", "web TimeMilestone|0005 min|TimeChallengesStarted|0",
          "web TimeMilestone|0005 min|AppLaunches|3", "web TimeMilestone|0005 min|AppActivations|0",
          "web TimeMilestone|0005 min|GoldCollected|0", "web TimeMilestone|0005 min|GemsCollected|0",
          "web TimeMilestone|0005 min|multiplayerRoundsStarted|0",
          "web TimeMilestone|0005 min|multiplayerRoundsFinished|0", "web TimeMilestone|0005 min|multiplayerRoundsWon|0",
          "web TimeMilestone|0005 min|MultiplayerTimePlayed|150",
          R"(engine TimeMilestone Milestone="0005 min" GameplayTime=301.0 MultiplayerTime=150.5 Launches=3 )"
          "Activations=0",
          "game design|TimeMilestone:0005 min:Free|0.5"}},
        {[] { checkMilestonesAt(302); }, {}},
    });

    // A huge time catches up on the remaining milestones in one call. Taking "game" also discards
    // the other sinks' lines, or the next take would not be empty.
    checkMilestonesAt(1e20f);
    EXPECT_EQ(reports.take("game").size(), 34u);
    checkMilestonesAt(1e20f);
    EXPECT_THAT(reports.take(), IsEmpty());
    EXPECT_EQ(PrefsKeysMain::getTimeMilestone(), 34);
}

TEST_F(Statistics, IncomeIsReportedBySource) {
    expectReports({
        {[] { counter().addTotalGoldCollected(5, Source::None); }, {}},
        {[] { counter().addTotalGoldCollected(0, Source::Combo); }, {}},
        {[] { counter().addTotalGoldCollected(7, Source::Combo); }, {"game resource|Source|Gold|7.0|Partial|Combo"}},
        {[] { counter().addTotalGemsCollected(2, Source::TimeChallege); },
         {"game resource|Source|Gems|2.0|TimeChallege|Park"}},
    });
    // Income without a source is stored but not reported: 5 + 0 + 7 = 12.
    EXPECT_EQ(PrefsKeysMain::getTotalGoldCollected(), 12);
}

TEST_F(Statistics, ScenesAreCountedAtOnceAndReportedOnceEnabled) {
    turnOnUserSwitches();
    counter().StartStatsCounter();
    // Analytics are still off here, so this scene is counted but leaves no line; with "Menu" that
    // makes two.
    enterScene("Early");
    counter().enableAnalytics(true);
    enterScene("Menu");
    EXPECT_EQ(reports.take(),
              (Reports{"game design|Gameflow2:Launched:SCENE:Menu", R"(engine SceneOpen sceneName="Menu")",
                       "web behaviour|sceneLaunched|Menu_launchedFirst|1"}));
    EXPECT_EQ(PrefsKeysMain::getScenesLoaded(), 2);
    EXPECT_EQ(PrefsKeysMain::getLaunchCnt(), 0);
}

TEST_F(Statistics, ActiveTimeLeavesOutTheBackground) {
    counter().StartStatsCounter();
    game.wait(2);
    runtime().setApplicationPaused(true);
    EXPECT_NEAR(PrefsKeysMain::getTotalTimeAppActive(), 2, 0.02);
    // These five seconds fall in the pause and must not count: 2 + 1 = 3.
    game.wait(5);
    runtime().setApplicationPaused(false);
    game.wait(1);
    runtime().shutDown();
    EXPECT_NEAR(PrefsKeysMain::getTotalTimeAppActive(), 3, 0.02);
    EXPECT_EQ(PrefsKeysMain::getTotalAppActiveCnt(), 1);
}

TEST_F(Statistics, ResumingBringsTheSoundBackTwice) {
    counter().StartStatsCounter();
    runtime().setApplicationPaused(true);
    // Silencing the sound twice tells the two steps apart: resuming restores the volume at once,
    // and a later step, within 3.1 seconds, lifts the listener's pause.
    audio().setListenerVolume(0);
    runtime().setApplicationPaused(false);
    EXPECT_EQ(audio().listenerVolume(), 1);
    audio().setListenerPaused(true);
    game.wait(3.1);
    EXPECT_FALSE(audio().listenerPaused());
}

}  // namespace
}  // namespace qm
