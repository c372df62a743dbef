#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "faults/other_game.h"
#include "platform/core/files.h"
#include "platform/core/random.h"
#include "platform/engine.h"
#include "platform/prefs/prefs.h"
#include "platform/widgets/localization.h"
#include "support/full_disk.h"
#include "support/log_capture.h"
#include "support/menu_visit.h"
#include "support/temporary_folder.h"

namespace qm {
namespace {

TEST(PrefsProcess, AKillAtAnyMomentLeavesWholePairs) {
    const TemporaryFolder temporary;
    const auto padding = [](int count) { return std::string(20000, static_cast<char>('a' + count % 26)); };
    const auto keepBuying = [&](std::atomic<int>& committed) {
        const DataFolder folder(temporary.path());
        Prefs store(folder);
        for (int count = store.getInt("bought") + 1;; ++count) {
            store.setInt("bought", count);
            store.setString("padding", padding(count));  // spreads the pair over several pages
            store.setInt("spent", -count);
            if (!store.commit()) return;
            committed = count;
        }
    };

    Random random(7);
    for (int round = 0; round < 200; ++round) {
        OtherGame game(keepBuying);
        if (round % 4 != 0) game.awaitProgress();  // the others may hit it while it creates or recovers the file
        std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, round % 4 != 0 ? 20000 : 2000)));
        game.kill();
        ASSERT_GE(game.progress(), 0) << "the writer gave up in round " << round;

        const DataFolder folder(temporary.path());
        const Prefs store(folder);
        const int bought = store.getInt("bought");
        ASSERT_FALSE(store.damagedFile()) << "round " << round;
        ASSERT_EQ(store.getInt("spent"), -bought) << "round " << round;
        ASSERT_TRUE(store.getString("padding", padding(0)) == padding(bought)) << "round " << round;
        ASSERT_GE(bought, game.progress()) << "a finished commit was lost in round " << round;
    }
}

TEST(PrefsProcess, AFirstWriteCutShortLeavesANewStore) {
    const TemporaryFolder temporary;
    const std::filesystem::path file = temporary.path() / "prefs.db";
    {
        PrefsFile first(file);
        first.read();
        first.write({}, {});
    }
    // What a kill leaves after the file's pages are on disk and before its journal is reset: the journal's header,
    // which says that the file held nothing before.
    std::string journal(8192, '\0');
    const auto put = [&](std::size_t offset, std::uint32_t number) {
        for (int byte = 0; byte < 4; ++byte) journal[offset + byte] = static_cast<char>(number >> (24 - 8 * byte));
    };
    put(0, 0xd9d505f9);
    put(4, 0x20a163d7);
    put(12, 0x2f1d5e3b);  // the checksums' seed; no page follows to use it
    put(20, 4096);        // the sector
    put(24, 4096);        // the page
    ASSERT_TRUE(writeFile(file.string() + "-journal", journal));

    {
        const DataFolder folder(temporary.path());
        Prefs store(folder);
        EXPECT_FALSE(store.damagedFile());
        EXPECT_EQ(store.all(), PrefValues{});
        store.setInt("bought", 1);
        ASSERT_TRUE(store.commit());
    }
    EXPECT_EQ(PrefsFile(file).read(), (PrefValues{{"bought", 1}}));
}

TEST(PrefsProcess, TheEngineStoresEachFinishedFrame) {
    const TemporaryFolder temporary;
    OtherGame game([&](std::atomic<int>& written) {
        Engine engine({.dataFolder = temporary.path()});
        prefs().setInt("finished", 1);
        engine.frame(0.02);
        prefs().setInt("unfinished", 1);
        written = 1;
        pause();
    });
    game.awaitProgress();
    game.kill();

    const DataFolder folder(temporary.path());
    EXPECT_EQ(Prefs(folder).all(), (PrefValues{{"finished", 1}}));
}

TEST(PrefsProcess, ASecondGameIsRefusedUntilTheFirstHasGone) {
    const TemporaryFolder temporary;
    OtherGame first([&](std::atomic<int>& running) {
        const DataFolder folder(temporary.path());
        running = 1;
        pause();
    });
    first.awaitProgress();

    EXPECT_THAT([&] { DataFolder second(temporary.path()); },
                testing::ThrowsMessage<StorageError>(testing::HasSubstr("already running")));
    first.kill();
    EXPECT_NO_THROW(DataFolder second(temporary.path()));
}

TEST(PrefsProcess, AStoreUnderAnotherStoresJournalIsKeptAsideAndThePlayerTold) {
    const TemporaryFolder data;
    const std::filesystem::path file = data.path() / "prefs.db";
    {
        const DataFolder folder(data.path());
        Prefs(folder).setInt("gold", 500);
    }
    const TemporaryFolder elsewhere;
    PrefsFile another(elsewhere.path() / "prefs.db");
    another.read();
    another.write({{"gold", 7}}, {"gold"});
    std::filesystem::copy_file(elsewhere.path() / "prefs.db-wal", file.string() + "-wal");
    const std::string mine = readFile(file).value();

    const LogCapture log;
    Playthrough game = Playthrough::atMenu({.dataFolder = data.path()});
    EXPECT_EQ(game.wait(1s).label("MessageText"), localize("save damaged"));
    EXPECT_EQ(readFile(file.string() + ".unreadable-1"), mine);
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".unreadable-1-wal"));
    EXPECT_NE(prefs().getInt("gold"), 7);
}

TEST(PrefsProcess, AFullDiskIsToldOnceInWordsThatNameTheFolder) {
    const TemporaryFolder data;
    const LogCapture log;
    Playthrough game = Playthrough::atMenu({.dataFolder = data.path()});
    std::string told = localize("save failing full");
    told.replace(told.find("{folder}"), 8, data.path().string());
    {
        const FullDisk disk(0);
        EXPECT_EQ(game.click("Settings").waitForScene("Settings").wait(1s).label("MessageText"), told);
        game.click("CloseMessage").click("Choice").click("Back");
        EXPECT_FALSE(game.waitForScene("MainMenu").wait(1s).shows("Message")) << "told again while it still fails";
        EXPECT_NE(prefs().saveProblem(), SaveProblem::none);
    }
    game.frames(2);
    EXPECT_EQ(prefs().saveProblem(), SaveProblem::none);
    EXPECT_THAT(log.text(), testing::HasSubstr("saved again"));
}

}  // namespace
}  // namespace qm
