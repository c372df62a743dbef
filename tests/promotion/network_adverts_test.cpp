/*
 * Measures how long an advert holds back a level, and when the online menu shows one. Each test
 * picks the advert file that the server offers, or none, and launches a player who qualifies for
 * adverts. It then waits 21 s to get past the 20 s interval before it starts a level or opens the
 * online menu. Level tests go through startLoading and then secondsUntilLevel, so the time counted
 * begins in the Loading scene.
 */
#include <gtest/gtest.h>

#include "flow/levels/levels.h"
#include "multiplayer/rooms/room_connection_controller.h"
#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/services/adverts/advert_networks.h"
#include "promotion/adverts/advanced_ads.h"
#include "state/prefs_keys_main.h"
#include "support/online_visit.h"
#include "support/playthrough.h"
#include "support/test_backend.h"

namespace qm {
namespace {

/// A player who has played enough for adverts, which come every 20 s.
class NetworkAdverts : public testing::Test {
protected:
    // The file on offer decides which network has an advert to show; with null the server has
    // none.
    Playthrough launchWith(const char* creative) {
        if (creative) server.putFile(creative, readFile(assetPath("samples/sample_poster.png")).value());
        std::map<std::string, std::string> thresholds;
        for (const char* kind : {"start_next_inter", "normal_inter", "start_next_video", "normal_video"}) {
            thresholds[fmt::format("ads_threshold_{}_android", kind)] = "20";
        }
        server.setProperties(thresholds);
        // Sets up a player past the first launch, with 30 s of play and one level behind them.
        const auto prepare = [] {
            PrefsKeysMain::setFirstLaunch(false);
            PrefsKeysMain::setTotalTimePlayed(30);
            PrefsKeysMain::setLevelsLoaded(1);
            AdvancedAds::Instance();
        };
        return Playthrough::atMenu({.network = server.network(), .prepare = prepare});
    }

    static Driver& startLoading(Playthrough& game) {
        Levels::Instance()->loadLevel(Levels::Instance()->firstLevelParams, true, false);
        return game.waitForScene("Loading");
    }

    static double secondsUntilLevel(Driver& game) {
        // Real time, because the game's own clock can be slowed or stopped while an advert is up.
        const double start = Time::real();
        game.waitForScene("Home");
        return Time::real() - start;
    }

    // Belongs to the fixture and so outlives the Playthrough in each test body, which was launched
    // with its network.
    TestBackend server;
};

TEST_F(NetworkAdverts, AnInterstitialHoldsTheLoadingSceneAndTheNextLevelHasNone) {
    Playthrough game = launchWith(InterstitialNetwork::CREATIVE);
    game.wait(21s);
    // Waiting 8 s in the Loading scene shows that the level does not start behind the advert.
    EXPECT_TRUE(startLoading(game).wait(8s).shows("Advert"));
    EXPECT_EQ(runtime().sceneName(), "Loading");
    EXPECT_LT(secondsUntilLevel(game.click("CloseAdvert")), 0.5);
    // The game's clock must run at full speed again once the advert is closed.
    EXPECT_EQ(Time::scale(), 1);

    AdvancedAds::Instance()->initAdmob();  // so that only the threshold holds the next one back
    game.waitForPlay();
    EXPECT_LT(secondsUntilLevel(startLoading(game)), 0.5);
    EXPECT_FALSE(game.shows("Advert"));
}

TEST_F(NetworkAdverts, AnInterstitialThatIsLeftAloneTimesOut) {
    Playthrough game = launchWith(InterstitialNetwork::CREATIVE);
    game.wait(21s);
    EXPECT_NEAR(secondsUntilLevel(startLoading(game)), InterstitialNetwork::SECONDS, 0.5);
    EXPECT_FALSE(game.shows("Advert"));
}

TEST_F(NetworkAdverts, AVideoPlaysOverTheLevelAndRestartsTheInterval) {
    Playthrough game = launchWith(VideoNetwork::CREATIVE);
    game.wait(21s);
    EXPECT_LT(secondsUntilLevel(startLoading(game)), 0.5);
    EXPECT_TRUE(game.shows("Advert"));
    EXPECT_FALSE(game.wait(VideoNetwork::SECONDS).shows("Advert"));
    // Only brings the game to the next level; that level comes within the 20 s that the video
    // started anew, so it has no advert.
    secondsUntilLevel(startLoading(game));
    EXPECT_FALSE(game.shows("Advert"));
}

TEST_F(NetworkAdverts, WithoutFillTheLevelLoadsAtOnceButANewcomerWaitsForTheTimeOut) {
    Playthrough game = launchWith(nullptr);
    game.wait(21s);
    EXPECT_LT(secondsUntilLevel(startLoading(game)), 0.5);
    PrefsKeysMain::setTotalTimePlayed(0);
    // With no time played, the load waits 5 s although there is no advert to wait for.
    EXPECT_NEAR(secondsUntilLevel(startLoading(game)), 5, 0.2);
}

TEST_F(NetworkAdverts, TheOnlineMenuAsksForOneAdvertEachTimeItOpens) {
    Playthrough game = launchWith(InterstitialNetwork::CREATIVE);
    game.wait(21s);
    openRoomSelection(game);
    EXPECT_TRUE(game.shows("Advert"));
    game.click("CloseAdvert").wait(1s);

    // Ready again, and past the interval: only the menu's once-a-visit holds the next one back.
    AdvancedAds::Instance()->initAdmob();
    game.wait(21s);
    // Coming back from a pause must not count as opening the menu again, while loading the scene
    // anew does.
    runtime().setApplicationPaused(true);
    game.frames();
    runtime().setApplicationPaused(false);
    EXPECT_FALSE(game.wait(1s).shows("Advert"));
    runtime().loadScene("MultiplayerSelection");
    EXPECT_TRUE(game.wait(1s).shows("Advert"));
}

TEST_F(NetworkAdverts, AfterALostRoomTheOnlineMenuLeavesThreeSecondsForItsMessage) {
    Playthrough game = launchWith(InterstitialNetwork::CREATIVE);
    game.wait(21s);
    // Set before the menu opens, so that it comes up with the message. The advert is still away
    // after 2 s and there after 3.
    RoomConnectionController::ErrorMsg = "The room was closed.";
    openRoomSelection(game);
    EXPECT_TRUE(game.shows("ConnectionDialog"));
    EXPECT_FALSE(game.wait(2s).shows("Advert"));
    EXPECT_TRUE(game.wait(1s).shows("Advert"));
}

}  // namespace
}  // namespace qm
