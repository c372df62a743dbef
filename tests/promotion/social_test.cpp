/*
 * Drives posting to the social service through its sign-in and post dialogs, and checks the
 * message shown, the files written to the outbox and the gems paid. The fixture arranges a certain
 * first reward, and its tests then confirm or cancel each dialog in turn. Signing in lasts within
 * a test, so a later post brings one dialog where the first brought two. The last test leaves the
 * dialogs out and measures how often rewards are offered.
 */
#include <gmock/gmock.h>

#include "platform/core/files.h"
#include "platform/scene/runtime.h"
#include "platform/services/device.h"
#include "platform/services/sharing/social_client.h"
#include "promotion/social/social_controller_pro.h"
#include "promotion/social/social_reward_controller.h"
#include "state/global_urls.h"
#include "state/prefs_keys_main.h"
#include "support/playthrough.h"
#include "support/report_reader.h"
#include "support/sandbox.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// At the main menu, online, with the first share's reward on offer.
class SocialPosts : public testing::Test {
protected:
    SocialPosts() {
        game.wait(1s);
        device().online = true;
        // One level loaded and no share yet is the case in which a gem offer is certain, as the
        // table in the last test shows.
        PrefsKeysMain::setLevelsLoaded(1);
        SocialRewardController::getReward();
    }

    Driver& answer(const std::string& button) { return game.wait(0.5s).click("ServiceDialog/" + button).wait(0.5s); }
    std::vector<std::filesystem::path> posts() const { return listFiles(game.dataPath() / "outbox", ".txt"); }

    Playthrough game = Playthrough::atMenu();
    // Initialised after the game has started and before the constructor body runs, so it holds the
    // balance before any post.
    const int gems = PrefsKeysMain::getGems();
};

TEST_F(SocialPosts, EachEndsInOneOutcomeAndTheFirstPaysOnce) {
    game.click("Post");
    EXPECT_EQ(answer("Cancel").label("SocialPopup/Message"), "Could not sign in");

    game.click("SocialPopup/Ok").wait(1s).click("Post");
    answer("Confirm");
    EXPECT_EQ(answer("Cancel").label("SocialPopup/Message"), "Your post was not sent");
    EXPECT_TRUE(posts().empty());

    // The retry needs a single answer, because the sign-in confirmed before the cancelled post
    // still holds.
    game.click("SocialPopup/Yes");
    EXPECT_EQ(answer("Confirm").label("SocialPopup/Amount"), "3");
    EXPECT_THAT(readFile(posts().at(0)).value(), HasSubstr(GlobalURLs::FACEBOOK_PAGE));
    EXPECT_THAT(ReportReader().take("web social"), testing::Contains(HasSubstr("Reward")));

    game.click("SocialPopup/Ok").wait(1s).click("Post");
    answer("Confirm");
    EXPECT_EQ(posts().size(), 2u);
    // Two posts went out but only the first paid, so the balance rises by 3 and not by 6.
    EXPECT_EQ(PrefsKeysMain::getGems(), gems + 3);
    EXPECT_EQ(PrefsKeysMain::getRewardedFBShares(), 1);
}

TEST_F(SocialPosts, TheLastOfTwoIsPostedAndAnOutcomeWhoseReceiverIsGoneIsDropped) {
    SocialControllerPro::Instance()->postFBScreenShot("https://a.example", "First", "", "", false);
    SocialControllerPro::Instance()->postFBScreenShot("https://b.example", "Second", "", "", true);
    // Loading another scene removes the receiver of the outcome while the dialogs are still open.
    // The post itself is still written, but no reward follows.
    runtime().loadScene("Settings");
    answer("Confirm").wait(2s);
    EXPECT_FALSE(answer("Confirm").wait(3s).shows("ServiceDialog"));
    ASSERT_EQ(posts().size(), 1u);
    EXPECT_EQ(readFile(posts()[0]), "Second \nhttps://b.example\n");
    EXPECT_EQ(PrefsKeysMain::getGems(), gems);
}

TEST_F(SocialPosts, OneThatCannotBeWrittenFailsAndPaysNothing) {
    // A plain file takes the name of the outbox folder, so no post can be written inside it.
    ASSERT_TRUE(writeFile(game.dataPath() / "outbox", "in the way"));
    game.click("Post");
    answer("Confirm");
    EXPECT_TRUE(answer("Confirm").shows("SocialPopup/Message"));
    EXPECT_EQ(PrefsKeysMain::getGems(), gems);
}

TEST_F(SocialPosts, TheClientTellsOfItsDialogsAndKnowsThePlayerOnceSignedIn) {
    std::vector<std::string> heard;
    SocialControllerPro* const listener = SocialControllerPro::Instance().get();
    socialClient().focusChanged.subscribe(listener, [&](bool back) { heard.push_back(back ? "back" : "away"); });
    socialClient().userDataLoaded.subscribe(listener, [&](const std::string& id) { heard.push_back(id); });
    socialClient().userDataFailed.subscribe(listener, [&] { heard.push_back("nobody"); });

    socialClient().loadUserData();
    game.click("Post");
    answer("Confirm");
    answer("Cancel");
    socialClient().loadUserData();
    game.frames();
    // The first request comes before sign-in and finds nobody. Each of the two dialogs then gives
    // an away and a back, and cancelling the post does not undo the sign-in.
    EXPECT_THAT(heard, ElementsAre("nobody", "away", "back", "away", "back", "local"));
}

TEST_F(SocialPosts, ThePageOpensInTheBrowserOnceUnlessAnAppTookOver) {
    // Two quick clicks open the app's link once, and the web page follows as nothing took over.
    game.click("Community").click("Community").wait(2s);
    EXPECT_THAT(device().openedLinks(), ElementsAre("social://page/0", GlobalURLs::FACEBOOK_PAGE));
    game.click("Community");
    // The pause stands for another app coming to the front. It must come before the wait, so that
    // the third click adds one link and no web page.
    runtime().setApplicationPaused(true);
    runtime().setApplicationPaused(false);
    game.wait(2s);
    EXPECT_EQ(device().openedLinks().size(), 3u);
}

TEST(SocialRewards, GrowRarerWithEachShare) {
    Sandbox game;
    device().online = true;
    struct Case {
        int shares, levels;
        double gemOffers, goldOffers;
    };
    for (const Case& test :
         {Case{0, 0, 0, 0}, {0, 1, 1, 0}, {1, 29, 0, 0}, {1, 30, 0.25, 0}, {2, 99, 0, 0}, {7, 100, 0.033, 0.067}}) {
        PrefsKeysMain::setRewardedFBShares(test.shares);
        PrefsKeysMain::setLevelsLoaded(test.levels);
        constexpr int DRAWS = 4000;
        double gem = 0, gold = 0;
        for (int draw = 0; draw < DRAWS; ++draw) {
            // Each offer adds 1/4000, so the sums are rates: a rate of 0.25 means about 1000
            // offers in 4000 draws.
            if (const auto offer = SocialRewardController::getReward())
                (offer->RewardInGold() ? gold : gem) += 1.0 / DRAWS;
        }
        EXPECT_NEAR(gem, test.gemOffers, 0.015) << test.shares << " " << test.levels;
        EXPECT_NEAR(gold, test.goldOffers, 0.015) << test.shares << " " << test.levels;
    }
}

}  // namespace
}  // namespace qm
