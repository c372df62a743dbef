/*
 * Checks when the player is asked to rate the game, partly by calling the decision directly and
 * partly by driving a running game until the question appears. The tests write counters of levels
 * or online rounds into the preferences, then look at what is shown, which link an acceptance
 * opens and what gets stored. State builds up inside a test, because a question already shown or
 * accepted changes the next decision.
 */
#include <gmock/gmock.h>

#include "flow/scoring/point_controller.h"
#include "platform/scene/runtime.h"
#include "platform/services/device.h"
#include "promotion/rater_controller.h"
#include "state/prefs_keys_main.h"
#include "state/prefs_keys_multiplayer.h"
#include "support/playthrough.h"
#include "support/report_reader.h"
#include "support/sandbox.h"
#include "support/test_backend.h"

namespace qm {
namespace {

TEST(Rating, ALevelAsksAtItsThresholdsAndTwiceAtMost) {
    Sandbox game;
    const auto asksAt = [](int levels) {
        PrefsKeysMain::setLevelsLoaded(levels);
        return RaterController::shouldAskForRater(true, 1);
    };
    EXPECT_FALSE(asksAt(12));
    EXPECT_TRUE(asksAt(13));
    // The level count is still 13, where asking was just allowed, so only the arguments can cause
    // these two refusals.
    EXPECT_FALSE(RaterController::shouldAskForRater(false, 3));
    EXPECT_FALSE(RaterController::shouldAskForRater(true, 0));
    // One recorded display moves the threshold from 13 levels to 74, and a second ends the asking
    // even at 1000.
    RaterController::saveRaterDisplayed(false);
    EXPECT_FALSE(asksAt(73));
    EXPECT_TRUE(asksAt(74));
    RaterController::saveRaterDisplayed(false);
    EXPECT_FALSE(asksAt(1000));
}

TEST(Rating, ARecordBringsTheQuestionWhichCountsWhenPlayGoesOn) {
    Playthrough game = Playthrough::inChallenge("House_0_0");
    PrefsKeysMain::setLevelsLoaded(13);
    PointController::Instance()->setPoints(6000);
    game.waitForWidget("RecordPopup", 125s).wait(8s);
    EXPECT_EQ(PrefsKeysMain::getRaterAskedCount(), 0);

    game.click("RecordPopup/Resume").waitForWidget("RatePicture", 2s);
    game.click("InfoPopup/Yes").waitForWidget("BackGardenPicture", 2s).click("InfoPopup/No").wait(1s);
    EXPECT_THAT(device().openedLinks(), testing::ElementsAre(testing::EndsWith("id=example.quillmoss.game")));
    EXPECT_EQ(PrefsKeysMain::getRaterAskedCount(), 1);
}

TEST(Rating, TheMenuAsksByRoundsOnlineAsTheServerSetsThem) {
    TestBackend server;
    server.setProperties({{"rater_requiredMultiWinsFirstTime", "3"}});
    Playthrough game = Playthrough::atMenu({.network = server.network()});
    const auto asksAt = [&](int won, int played) {
        PrefsKeysMultiplayer::setMultiplayerRoundsWon(won);
        PrefsKeysMultiplayer::setMultiplayerRoundsCompleted(played);
        // Loading the menu again makes it decide anew from the counters just written.
        runtime().loadScene("MainMenu");
        return game.wait(1s).shows("RatingPrompt/Question");
    };
    EXPECT_FALSE(asksAt(2, 19));
    EXPECT_TRUE(asksAt(3, 19));
    game.click("RatingPrompt/Accept");
    EXPECT_THAT(device().openedLinks(), testing::ElementsAre(testing::EndsWith("id=example.quillmoss.game")));
    EXPECT_THAT(ReportReader().take("web"), testing::Contains(testing::ContainsRegex("[Rr]ate")));

    PrefsKeysMain::setLevelsLoaded(1000);
    EXPECT_FALSE(RaterController::shouldAskForRater(true, 3)) << "a yes ends the asking in levels";
    // The second prompt needs more play: 14 wins in 58 rounds are too few, in 59 enough. No third
    // one follows.
    EXPECT_FALSE(asksAt(14, 58));
    EXPECT_TRUE(asksAt(14, 59));
    EXPECT_FALSE(asksAt(100, 500));
}

}  // namespace
}  // namespace qm
