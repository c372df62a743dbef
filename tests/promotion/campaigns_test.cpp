/*
 * Feeds campaign files to the in-house advert controller and checks which ones it keeps, queues,
 * shows and lets open a link. The first tests go the whole way: they publish files on a test
 * server before the game starts, and the controller fetches them from there. Those on the
 * CampaignRules fixture hand JSON straight to saveAdInfo. A kept campaign is in inHouseAds, and
 * its ID is also in the interstitial or banner queue while it may be shown there, so the tests
 * compare those lists.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "backend/brain_cloud_files.h"
#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/scene/time.h"
#include "platform/services/device.h"
#include "promotion/in_house/in_house_ad_controller.h"
#include "state/prefs_keys_in_house_ads.h"
#include "state/prefs_keys_main.h"
#include "support/playthrough.h"
#include "support/report_reader.h"
#include "support/separate_run.h"
#include "support/test_backend.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::string sample(const std::string& name) {
    return readFile(assetPath("samples/" + name)).value();
}

/// The sample campaign with some keys changed; a null takes one out.
Json campaign(const Json& changes = Json::object()) {
    Json file = Json::parse(sample("sample_campaign.txt"));
    // A merge patch goes into nested objects key by key, so a change to one condition leaves the
    // sample's other conditions alone, while a list or plain value is replaced whole.
    file.merge_patch(changes);
    return file;
}

/// Serves these campaign files as the active ones, with the sample pictures.
void publish(const TestBackend& server, const std::vector<std::string>& files) {
    std::string names;
    for (std::size_t index = 0; index < files.size(); ++index) {
        server.putFile(fmt::format("campaign{}.txt", index), files[index]);
        // The property names the files without their .txt and has a comma after the last one: two
        // files give "campaign0,campaign1,".
        names += fmt::format("campaign{},", index);
    }
    for (const char* name : {"sample_poster.png", "sample_banner.png"}) server.putFile(name, sample(name));
    server.setProperties({{"in_house_ads_active_names_android", names}});
}

InHouseAdController& adverts() {
    return *InHouseAdController::Instance();
}

TEST(Campaigns, OneWithACapOfTwoShowsTwiceAtItsTimesAndNeverAgain) {
    TestBackend server;
    publish(server,
            {campaign({{"timeFromAppLaunch", 4}, {"timeBetweenDisplays", 6}, {"scenesBannerAvailable", ""}}).dump()});
    const TemporaryFolder data;
    const Launch launch{.dataFolder = data.path(), .network = server.network()};

    separateRun([&] {
        Playthrough game = Playthrough::atMenu(launch);
        game.waitForWidget("Poster");
        EXPECT_NEAR(Time::now(), 4.8, 0.8);
        // The poster stays up for 8 s, longer than the 6 s between displays, so the next wait
        // shows that the gap runs from the closing and not from the showing.
        game.wait(8s).click("ClosePoster");
        const double closed = Time::now();
        // The second of waiting lets the closed poster go, or waitForWidget could find that one
        // again.
        game.wait(1s).waitForWidget("Poster");
        EXPECT_NEAR(Time::now() - closed, 6.8, 0.9);
        // Ten seconds exceed the 6 s gap, so it is the cap that keeps a third poster away.
        EXPECT_FALSE(game.click("ClosePoster").wait(10s).shows("Poster"));
        EXPECT_THAT(ReportReader().take("web InHouseAdConnection"), Contains(HasSubstr("sample_poster.png")));
    });
    // The same data folder is used again: the campaign is loaded as before, but its saved count of
    // 2 must hold it back in this run too.
    separateRun([&] {
        Playthrough game = Playthrough::atMenu(launch);
        EXPECT_FALSE(game.wait(10s).shows("Poster"));
        EXPECT_EQ(adverts().inHouseAds.size(), 1u);
        EXPECT_EQ(PrefsKeysInHouseAds::getAdDisplayedCnt("rocket_pup_1", true), 2);
    });
}

TEST(Campaigns, APauseBannerLeadsToItsInterstitialAndItsLink) {
    TestBackend server;
    // A cap of 0 keeps the interstitial from coming up by itself; it must still open when the
    // banner is clicked.
    publish(server, {campaign({{"maxDisplayCountInterstitial", 0}, {"scenesBannerAvailable", "PAUSE"}}).dump()});
    Playthrough game = Playthrough::inLevel("House_0_0", {.network = server.network()});
    EXPECT_FALSE(game.wait(6s).shows("CampaignBanner"));

    EXPECT_TRUE(game.click("Pause").wait(1s).shows("CampaignBanner"));
    EXPECT_FALSE(game.click("CampaignBanner").wait(1s).shows("CampaignBanner"));
    EXPECT_FALSE(game.click("Poster").wait(1s).shows("Poster"));
    EXPECT_THAT(device().openedLinks(), ElementsAre("https://example.org/rocket-pup"));
    EXPECT_THAT(ReportReader().take("web InHouseAdBanner"), Contains(HasSubstr("Clicked")));

    // That click used up the campaign, and every lesser one for the same game.
    EXPECT_THAT(adverts().activeInHouseAdsBanners, IsEmpty());
    // A smaller number ranks higher. Both files have the sample's game, and after the click 11 is
    // kept out of the queue while 5 still gets in.
    adverts().saveAdInfo(campaign({{"ID", "lesser"}, {"priority", 11}}));
    adverts().saveAdInfo(campaign({{"ID", "better"}, {"priority", 5}}));
    EXPECT_THAT(adverts().activeInHouseAdsBanners, ElementsAre("better"));
}

TEST(Campaigns, BrokenAndHostileFilesDoNoHarm) {
    TestBackend server;
    const std::string whole = campaign().dump();
    const std::string poster = sample("sample_poster.png");
    std::string giant = poster;
    // Bytes 16 to 23 of a PNG hold its width and height, high byte first, so this claims 65536 by
    // 65536 pixels. The length of 8 is given because the text has zero bytes in it.
    giant.replace(16, 8, std::string("\0\1\0\0\0\1\0\0", 8));
    // These names lead out of the data folder, match other files kept in it, or belong to pictures
    // that cannot be decoded or stored.
    const char* badPictures =
        "../escaped.png,/tmp/escaped.png,prefs.db,push_token,Mirefell_Screenshot.png,cut.png,giant.png,blocked.png";
    // Seven files: half a campaign, 30000 open brackets, a list instead of an object, an empty
    // file, a whole campaign behind 1 MiB of blanks, and two that can be read but have bad
    // contents.
    publish(server,
            {whole.substr(0, whole.size() / 2), std::string(30000, '['), "[1]", "", std::string(1 << 20, ' ') + whole,
             campaign({{"ID", "no pictures"}, {"priority", 1}, {"textureInterstitialNames", badPictures}}).dump(),
             campaign({{"ID", "local link"},
                       {"textureInterstitialNames", "cut.png,sample_poster.png"},
                       {"targetUrlAndroid", "file:///etc/passwd"},
                       {"timeFromAppLaunch", 0}})
                 .dump()});
    server.putFile("cut.png", poster.substr(0, poster.size() / 2));
    server.putFile("giant.png", giant);
    for (const char* name : {"prefs.db", "push_token", "Mirefell_Screenshot.png", "blocked.png"})
        server.putFile(name, poster);
    // The data folder lies one level down, so that a file written to "../" would land in the outer
    // folder, which is listed at the end.
    const TemporaryFolder outer;
    const std::filesystem::path data = outer.path() / "data";
    // A folder that already has the picture's name makes writing that picture fail.
    std::filesystem::create_directories(data / "blocked.png");

    Playthrough game = Playthrough::atMenu({.dataFolder = data, .network = server.network()});
    game.waitForWidget("Poster");
    // Only the last two of the seven are kept; the campaign behind the blanks is refused although
    // its JSON is whole.
    EXPECT_EQ(adverts().inHouseAds.size(), 2u);
    EXPECT_THAT(adverts().activeInHouseAdsInterstitials, ElementsAre("local link"));
    InHouseAdData& pictureless = *adverts().getAdDataFromId("no pictures");
    EXPECT_THAT(pictureless.processedData.pendingNames(true), IsEmpty());
    EXPECT_THAT(pictureless.processedData.activePaths(true), IsEmpty());
    // There is no picture to show here, and the game must carry on to the click below.
    adverts().showInHouseAdInterstital(pictureless, true);

    game.click("Poster").wait(1s);
    // The poster that was clicked belongs to "local link", whose target is a file and not a web
    // address, so nothing may open.
    EXPECT_THAT(device().openedLinks(), IsEmpty());
    EXPECT_THAT(listFiles(outer.path(), ".png"), ElementsAre(data / "sample_banner.png", data / "sample_poster.png"));
    // Holds as well when there is no such file; what matters is that the downloaded picture did
    // not take its place.
    EXPECT_NE(readFile(data / "push_token"), poster);
}

TEST(Campaigns, ANameListWaitsEightSecondsForTheFileList) {
    TestBackend server;
    server.setProperties({});
    server.putFile("late.txt", campaign().dump());
    Playthrough game = Playthrough::atMenu({.network = server.network()});
    BrainCloudFiles& files = *BrainCloudFiles::Instance();
    game.waitUntil("the file list", [&] { return files.filesDownloaded; });

    // The late case goes first, because the campaign that the 7 s case loads stays in inHouseAds
    // and would spoil a count of 0 after it.
    for (const auto& [late, loaded] : {std::pair{9s, 0u}, {7s, 1u}}) {
        // The list has really arrived by now; clearing the flag by hand makes the controller wait
        // for it again.
        files.filesDownloaded = false;
        adverts().loadAdDataNames({"late.txt"});
        game.wait(late);
        files.filesDownloaded = true;
        game.wait(2s);
        EXPECT_EQ(adverts().inHouseAds.size(), loaded) << late.count() << " s late";
    }
}

/// With the sample pictures in the cache, so that a campaign is queued as soon as it is read.
class CampaignRules : public testing::Test {
protected:
    // The member game is built before this body runs, so its data folder is there to be written
    // to.
    CampaignRules() {
        for (const char* name : {"sample_poster.png", "sample_banner.png"}) {
            EXPECT_TRUE(writeFile(game.dataPath() / name, sample(name)));
        }
    }

    Playthrough game = Playthrough::atMenu();
};

TEST_F(CampaignRules, AFileMakesACampaignOnlyWhenItIsWholeAndSuitsThePlayer) {
    // What saveAdInfo returns, whether the campaign can be found afterwards, and whether it stands
    // in the interstitial queue.
    struct Case {
        const char* changes;
        bool readable, kept, queued;
    };
    // A file can fail at three points. A value of the wrong type, such as true for showFreeUsers,
    // makes it unreadable; one without a priority is read but not kept; one whose conditions the
    // player does not meet is kept but not queued. Numbers in quotes pass, and empty names between
    // commas are skipped, but a blank after a comma becomes part of the name, which then matches
    // no picture in the cache.
    const Case cases[] = {
        {R"({"priority": "7", "maxClickedCountInterstitial": null})", true, true, true},
        {R"({"priority": null})", true, false, false},
        {R"({"conditions": null})", true, false, false},
        {R"({"showFreeUsers": true})", false, false, false},
        {R"({"textureBannerNames": ["a.png"]})", false, false, false},
        {R"({"showFreeUsers": 2})", true, true, false},
        {R"({"textureInterstitialNames": ",,sample_poster.png,"})", true, true, true},
        {R"({"textureInterstitialNames": "sample_poster.png, sample_banner.png"})", true, true, false},
        {R"({"conditions": {"timeGameplay": ">60"}})", true, true, false},
        {R"({"conditions": {"timeGameplay": "<60", "requiredVersion": "=2000"}})", true, true, true},
        {R"({"conditions": {"requiredVersion": "<1999"}})", true, true, false},
        {R"({"conditions": 5})", true, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.changes);
        Json file = campaign(Json::parse(test.changes));
        // The text of the change serves as the ID, so each row makes a campaign of its own and
        // does not update an earlier one.
        file["ID"] = test.changes;
        EXPECT_EQ(adverts().saveAdInfo(file), test.readable);
        EXPECT_EQ(adverts().getAdDataFromId(test.changes) != nullptr, test.kept);
        EXPECT_EQ(std::ranges::count(adverts().activeInHouseAdsInterstitials, test.changes), test.queued);
    }
}

TEST_F(CampaignRules, QueuesGoByPriorityAndOneThatMixesGivesWayAfterItsTurn) {
    for (const auto& [id, priority] : {std::pair{"A", 1}, {"B", 5}, {"C", 5}, {"D", 3}, {"E", 0}}) {
        adverts().saveAdInfo(
            campaign({{"ID", id}, {"priority", priority}, {"allowMixingInterstitialWithLowerPriority", 1}}));
    }
    // Sorted by rising number, and equal ones in order of arrival: B and C both have 5, and B came
    // first.
    EXPECT_THAT(adverts().activeInHouseAdsInterstitials, ElementsAre("E", "A", "D", "B", "C"));
    device().online = true;
    adverts().showInHouseAdInterstital(*adverts().getAdDataFromId("E"), false);
    // E has had its turn and goes behind even the 5s, but only in this queue; the banner queue
    // stays as it was.
    EXPECT_THAT(adverts().activeInHouseAdsInterstitials, ElementsAre("A", "D", "B", "C", "E"));
    EXPECT_THAT(adverts().activeInHouseAdsBanners, ElementsAre("E", "A", "D", "B", "C"));
}

TEST_F(CampaignRules, AFileWithAKnownIdUpdatesItsCampaignInPlace) {
    adverts().saveAdInfo(campaign({{"ID", "A"}, {"priority", 5}}));
    adverts().saveAdInfo(campaign({{"ID", "B"}, {"priority", 6}}));
    // Kept to the end, to show that the updates change this same object and do not put a new one
    // in its place.
    const InHouseAdData* first = adverts().getAdDataFromId("A");

    // Cut off at a bad value: what came before it is taken, what came after stays, and it is not judged again.
    EXPECT_FALSE(adverts().saveAdInfo(
        campaign({{"ID", "A"}, {"priority", 7}, {"textureInterstitialNames", ""}, {"showFreeUsers", true}})));
    EXPECT_EQ(first->serverData.priority, 7);
    EXPECT_THAT(first->serverData.textureInterstitialNames, IsEmpty());
    EXPECT_TRUE(first->serverData.showFreeUsers);
    // A now has 7 against B's 6 but still stands first, since a file that breaks off does not sort
    // the queue again.
    EXPECT_THAT(adverts().activeInHouseAdsInterstitials, ElementsAre("A", "B"));

    EXPECT_TRUE(adverts().saveAdInfo(campaign({{"ID", "A"}, {"conditions", {{"timeGameplay", ">60"}}}})));
    EXPECT_THAT(adverts().activeInHouseAdsInterstitials, ElementsAre("B"));

    // Without conditions it keeps the earlier ones, and is judged again.
    EXPECT_TRUE(adverts().saveAdInfo(campaign({{"ID", "A"}, {"conditions", nullptr}})));
    EXPECT_THAT(adverts().activeInHouseAdsInterstitials, ElementsAre("B"));
    // 61 s meet the kept condition of more than 60, but A is queued only when the next file has it
    // judged.
    PrefsKeysMain::setTotalTimePlayed(61);
    EXPECT_TRUE(adverts().saveAdInfo(campaign({{"ID", "A"}, {"conditions", nullptr}})));
    // A comes in behind B because these files carry the sample's own priority and no longer the 5
    // it began with.
    EXPECT_THAT(adverts().activeInHouseAdsInterstitials, ElementsAre("B", "A"));

    EXPECT_EQ(adverts().getAdDataFromId("A"), first);
    EXPECT_EQ(adverts().inHouseAds.size(), 2u);
}

TEST_F(CampaignRules, ABannerRotatesItsPicturesAndShowsOnceMoreThanItsCap) {
    adverts().saveAdInfo(campaign({{"maxDisplayCountBanner", 2},
                                   {"timeBetweenDisplaysBanner", 0},
                                   {"scenesInterstitialAvailable", ""},
                                   {"textureBannerNames", "sample_banner.png,sample_poster.png"}}));
    device().online = true;
    game.wait(6s);
    std::vector<int> shown;
    // Five turns for three expected showings, so the last two prove that the banner has stopped.
    // The two pictures take turns, which gives 0, 1, 0.
    for (int turn = 0; turn < 5; ++turn) {
        adverts().checkIfShouldShowAd();
        if (game.wait(0.5s).shows("CampaignBanner"))
            shown.push_back(PrefsKeysInHouseAds::getLastShownIndex("rocket_pup_1", false));
        adverts().closeBanner();
    }
    EXPECT_THAT(shown, ElementsAre(0, 1, 0));
}

}  // namespace
}  // namespace qm
