/*
 * Starts the game against a test backend that serves asset packs and reads pixels to see which
 * texture ended up on the menu's cloth. The fixture keeps one server and one data folder for all
 * launches of a test, so a pack cached by one launch is there for the next. Between launches the
 * tests change the served file, the configured version or the cached copy. The format tests at the
 * end need no game and feed damaged bytes straight to AssetPack.
 */
#include <gmock/gmock.h>

#include "content/packs/bundle_downloader.h"
#include "content/packs/material_changer_from_resources.h"
#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/render/renderer.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"
#include "platform/services/packs/pack_cache.h"
#include "platform/widgets/sprite.h"
#include "state/config_data.h"
#include "support/playthrough.h"
#include "support/report_reader.h"
#include "support/separate_run.h"
#include "support/test_backend.h"

namespace qm {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The three colours differ, so a single pixel tells whether the cloth shows the shipped picture,
// the sample pack's or the one from greenPack.
constexpr Pixel SHIPPED_CORNER{255, 246, 228, 255};
constexpr Pixel SAMPLE_CORNER{0x3f, 0x7f, 0xe0, 255};
constexpr Pixel GREEN{0, 255, 0, 255};

std::string png(Pixel colour) {
    const std::vector<std::uint8_t> bytes = Picture(4, 4, colour).encodePng();
    return {bytes.begin(), bytes.end()};
}

// The entry's name decides what is replaced: this one is the picture on the menu's cloth.
std::string greenPack() {
    return AssetPack::write({{"menu_customisation_background.png", png(GREEN)}});
}

/// The bottom-right pixel of the cloth in the main menu.
Pixel blanket() {
    const Picture& cloth = componentOn<Renderer>("Blanket").material()->mainTexture->picture();
    return cloth.at(cloth.width() - 1, cloth.height() - 1);
}

/// What a picture on a new widget shows when it asks a pack for that picture.
TexturePtr packPicture(std::string_view bundleName, std::string_view texName) {
    // fmt turns doubled braces into single ones, so only the two names are filled in.
    const std::string yaml =
        fmt::format("- {{TextureView: {{}}, UitextureReplacer: {{bundleName: {}, texName: {}}}}}", bundleName, texName);
    return runtime().load(Node::parse(yaml, "fixture.yaml")).front()->get<TextureView>()->texture();
}

class Packs : public testing::Test {
protected:
    // SecondBundle is not served, which a test relies on when it asks that pack for a picture.
    // SoundBundle is a valid pack with nothing in it.
    Packs() {
        server.setProperties({});
        server.putFile("FirstBundle.assetBundle", readFile(assetPath("samples/FirstBundle.assetBundle")).value());
        server.putFile("SoundBundle.assetBundle", AssetPack::write({}));
        server.putFile("ThirdBundle.assetBundle", AssetPack::write({{"wies.png", png(GREEN)}}));
    }

    /// One launch, as far as the menu.
    void launch(const std::function<void()>& atMenu) {
        // Settings changed by the test before this call hold inside the run, which is how packs
        // are switched on and versions raised for a launch.
        separateRun([&] {
            const Playthrough game = Playthrough::atMenu({.dataFolder = data.path(), .network = server.network()});
            atMenu();
        });
    }

    TestBackend server;
    TemporaryFolder data;
};

TEST_F(Packs, RetextureComeFromTheCacheAndAreFetchedAgainAtANewVersion) {
    launch([] { EXPECT_EQ(blanket(), SHIPPED_CORNER) << "packs are off as compiled"; });
    std::filesystem::remove_all(data.path() / "analytics");  // the reader tells no launch from another

    ConfigData::REQUIRES_ASSET_BUNDLES = true;
    launch([] {
        EXPECT_EQ(blanket(), SAMPLE_CORNER);
        // The menu came up as soon as the packs were there, without sitting out a time limit.
        EXPECT_LT(Time::real(), 1);
        const TexturePtr wies = BundleDownloader::Instance()->getObjectFromBundle("ThirdBundle", "wies");
        EXPECT_TRUE(wies);
        // The very same texture, not an equal copy. An unknown picture or an unknown pack gives
        // null.
        EXPECT_EQ(packPicture("ThirdBundle", "wies"), wies);
        EXPECT_FALSE(packPicture("ThirdBundle", "nonesuch"));
        EXPECT_FALSE(packPicture("SecondBundle", "wies"));
        EXPECT_THAT(ReportReader().take("web AssetBundles"), Contains(HasSubstr("Finished|SoundBundle")));
    });

    // The served file changes but its version does not, so the next launch still shows the cached
    // sample.
    server.putFile("FirstBundle.assetBundle", greenPack());
    launch([] { EXPECT_EQ(blanket(), SAMPLE_CORNER); });

    // A raised version makes the cached copy stale, and the green pack is fetched.
    ++BundleConfig::PRIMARY_BUNDLES[0].version;
    launch([] {
        EXPECT_EQ(blanket(), GREEN);
        // Puts the shipped materials back over those from the pack.
        MaterialChangerFromResources::loadStaticMaterialsForBundle(MaterialChangersList::materialsPrimary);
        EXPECT_EQ(blanket(), SHIPPED_CORNER);
    });
    const auto cached = listFiles(data.path() / "packs/FirstBundle.assetBundle");
    // One file after two versions: the older copy is not kept beside the newer one.
    ASSERT_EQ(cached.size(), 1u);

    // The damaged copy must neither stop the launch nor bring back the shipped cloth; green shows
    // that a good pack was obtained again.
    ASSERT_TRUE(writeFile(cached[0], "gone bad"));
    launch([] { EXPECT_EQ(blanket(), GREEN); });
}

TEST_F(Packs, ABadPrimaryOneLetsTheGameStartAtOnceAndAMissingSecondaryOneAtTheTimeOut) {
    ConfigData::REQUIRES_ASSET_BUNDLES = true;
    // Cut after 600 bytes, the pack arrives but cannot be read. The menu then keeps the shipped
    // cloth, does not wait for the time limit, and nothing is left in the cache.
    server.putFile("FirstBundle.assetBundle", greenPack().substr(0, 600));
    launch([&] {
        EXPECT_EQ(blanket(), SHIPPED_CORNER);
        EXPECT_LT(Time::real(), 1);
        EXPECT_THAT(ReportReader().take("web AssetBundles"), Contains(HasSubstr("Error|FirstBundle")));
        EXPECT_TRUE(listFiles(data.path() / "packs").empty());
    });

    server.putFile("FirstBundle.assetBundle", greenPack());
    std::filesystem::remove(server.dataFolder() / "files/ThirdBundle.assetBundle");
    launch([] {
        EXPECT_EQ(blanket(), GREEN);
        // The primary pack is applied, but the missing secondary one holds the menu back for the
        // whole time limit.
        EXPECT_NEAR(Time::real(), ConfigData::HARD_TIMEOUT_BACKEND, 0.5);
    });
}

TEST_F(Packs, ANameThatIsAPathIsRefused) {
    // The game's folder lies one level down, so that `../../out`, taken from game/packs, would
    // land at `out` inside the test's own folder, where the last check can look for it.
    Playthrough game = Playthrough::atMenu({.dataFolder = data.path() / "game", .network = server.network()});
    const auto load = packCache().loadOrDownload(server.url("/files/FirstBundle.assetBundle?"), "../../out", 1);
    // A refused name still has to finish the load, or this would never see it done.
    game.waitUntil("the pack", [&] { return load->done; });
    EXPECT_FALSE(load->pack);
    EXPECT_FALSE(std::filesystem::exists(data.path() / "out"));
}

TEST(PackFormat, RefusesWhatIsCutOffDamagedOrMoreThanPictures) {
    const std::string good = greenPack();
    EXPECT_EQ(AssetPack(good).find("menu_customisation_background")->picture().at(0, 0), GREEN);
    // Cuts the pack at every 64th byte. The last 512 bytes are left out, so nothing is claimed
    // about a loss there; the pack has to be longer than that, or the unsigned subtraction would
    // wrap round.
    for (std::size_t length = 0; length < good.size() - 512; length += 64) {
        EXPECT_THROW(AssetPack(good.substr(0, length)), std::runtime_error) << length;
    }
    // In turn: a changed first byte, plain filler, a name that leads out of the folder, a name
    // that is no picture, and a picture's name on other content.
    for (const std::string& bad :
         {"x" + good.substr(1), std::string(2048, '7'), AssetPack::write({{"../a.png", png(GREEN)}}),
          AssetPack::write({{"run.sh", png(GREEN)}}), AssetPack::write({{"a.png", "no picture"}})}) {
        EXPECT_THROW(AssetPack{bad}, std::runtime_error);
    }
}

}  // namespace
}  // namespace qm
