/*
 * Checks that the preference store survives killed writers, leftover journals, a second game and a
 * full disk. Where a process has to die, OtherGame runs the writer on a temporary folder and
 * reports how far it got; the parent kills it, opens the same folder and compares what is stored.
 * The order matters, since a DataFolder refuses a second holder while the first is alive. The
 * other tests plant journal files by hand, or play through the menus to see what the player is
 * told.
 */
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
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

// The three values of one commit all derive from the same count, so a commit that was only half
// kept shows up as a mismatch between them.
TEST(PrefsProcess, AKillAtAnyMomentLeavesWholePairs) {
    const TemporaryFolder temporary;
    // Count 27 gives 20000 times 'b'. Neighbouring counts differ in every byte, so pages of two
    // commits cannot pass for one.
    const auto padding = [](int count) { return std::string(20000, static_cast<char>('a' + count % 26)); };
    const auto keepBuying = [&](std::atomic<int>& committed) {
        const DataFolder folder(temporary.path());
        Prefs store(folder);
        // Goes on from the stored count, so the numbers keep rising over all rounds in the same
        // folder.
        for (int count = store.getInt("bought") + 1;; ++count) {
            store.setInt("bought", count);
            store.setString("padding", padding(count));  // spreads the pair over several pages
            store.setInt("spent", -count);
            // Returning makes OtherGame set the progress to -1, which the parent reports as a
            // writer that gave up.
            if (!store.commit()) return;
            // Published only after the commit has succeeded, so it may lag behind the file but
            // never lead it. A kill between the two leaves, say, 8 in the file and 7 here, which
            // is why the parent asks for at least the progress and not for equality.
            committed = count;
        }
    };

    Random random(7);
    for (int round = 0; round < 200; ++round) {
        OtherGame game(keepBuying);
        if (round % 4 != 0) game.awaitProgress();  // the others may hit it while it creates or recovers the file
        // Three rounds in four strike up to 20 ms after the first commit; rounds 0, 4, 8 and so on
        // strike within 2 ms of the start.
        std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, round % 4 != 0 ? 20000 : 2000)));
        game.kill();
        ASSERT_GE(game.progress(), 0) << "the writer gave up in round " << round;

        const DataFolder folder(temporary.path());
        const Prefs store(folder);
        const int bought = store.getInt("bought");
        ASSERT_FALSE(store.damagedFile()) << "round " << round;
        ASSERT_EQ(store.getInt("spent"), -bought) << "round " << round;
        // A kill before the first commit ever leaves bought at 0, which the default padding(0)
        // matches. Comparing inside ASSERT_TRUE keeps 20000 letters out of the failure message.
        ASSERT_TRUE(store.getString("padding", padding(0)) == padding(bought)) << "round " << round;
        ASSERT_GE(bought, game.progress()) << "a finished commit was lost in round " << round;
    }
}

/// What a kill leaves after a write's pages are on disk and before its rollback journal is reset: the journal, which
/// holds each page of the file as it was `before`.
std::string unfinishedJournal(const std::string& before) {
    constexpr std::uint32_t PAGE = 4096;
    constexpr std::uint32_t SEED = 0x2f1d5e3b;  // the checksums'
    std::string journal;
    const auto put = [&](std::uint32_t number) {
        // Highest byte first, as SQLite's journal wants it: put(1) appends 0, 0, 0, 1.
        for (int byte = 0; byte < 4; ++byte) journal += static_cast<char>(number >> (24 - 8 * byte));
    };
    const auto pages = static_cast<std::uint32_t>(before.size() / PAGE);
    put(0xd9d505f9);
    put(0x20a163d7);
    // The second `pages` is the size that the rollback cuts the database back to. For an empty
    // `before` it is 0, so the file ends up empty again.
    for (const std::uint32_t field : {pages, SEED, pages, PAGE, PAGE}) put(field);  // also the sector's size
    // The header fills a whole sector, so the first page record starts at byte 4096.
    journal.resize(PAGE);
    for (std::uint32_t page = 0; page < pages; ++page) {
        const std::string_view bytes = std::string_view(before).substr(page * PAGE, PAGE);
        std::uint32_t checksum = SEED;
        // Adds every 200th byte, from 3896 down to 96, to the seed. Without the cast, bytes above
        // 127 could count as negative and SQLite would reject the record.
        for (int at = PAGE - 200; at > 0; at -= 200) checksum += static_cast<unsigned char>(bytes[at]);
        // SQLite numbers its pages from 1.
        put(page + 1);
        journal += bytes;
        put(checksum);
    }
    return journal;
}

TEST(PrefsProcess, AFirstWriteCutShortLeavesTheStoreAsItWas) {
    const PrefValues olderValues = {{"gold", 500}, {"name", "treasure"}};
    for (const bool older : {false, true}) {
        const TemporaryFolder temporary;
        const std::filesystem::path file = temporary.path() / "prefs.db";
        if (older) {
            SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            database.exec("CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
            database.exec("INSERT INTO prefs VALUES ('gold', 500), ('name', 'treasure')");
        }
        // Has to be read before PrefsFile touches the file. A file that does not exist yet counts
        // as empty and makes a journal of no pages.
        const std::string before = readFile(file).value_or("");
        {
            // The block closes the file before the journal is laid beside it, so the next opening
            // is the one that finds it and rolls back.
            PrefsFile first(file);
            first.read();
            first.write({}, {});  // gives the file its identity and its seal
        }
        ASSERT_TRUE(writeFile(file.string() + "-journal", unfinishedJournal(before)));

        const PrefValues expected = older ? olderValues : PrefValues{};
        {
            const DataFolder folder(temporary.path());
            Prefs store(folder);
            EXPECT_FALSE(store.damagedFile()) << "older " << older;
            EXPECT_EQ(store.all(), expected) << "older " << older;
            store.setInt("bought", 1);
            ASSERT_TRUE(store.commit());
        }
        PrefValues after = expected;
        after.emplace("bought", 1);
        EXPECT_EQ(PrefsFile(file).read(), after) << "older " << older;
    }
}

TEST(PrefsProcess, TheEngineStoresEachFinishedFrame) {
    const TemporaryFolder temporary;
    OtherGame game([&](std::atomic<int>& written) {
        Engine engine({.dataFolder = temporary.path()});
        prefs().setInt("finished", 1);
        engine.frame(0.02);
        prefs().setInt("unfinished", 1);
        // Reported only after the second value is set, so the kill always comes with "unfinished"
        // in memory and no frame after it.
        written = 1;
        // Holds the engine alive until the kill; returning would run its destructor, and the test
        // is about what a frame alone has stored.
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
    // Copied while `another` is still open, because SQLite normally folds the -wal file into the
    // database and removes it when the last connection closes.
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
    // 8 is the length of "{folder}". A text without that word would make replace throw.
    told.replace(told.find("{folder}"), 8, data.path().string());
    {
        // The disk is full only inside this block. After it the next frames can save, which clears
        // the problem and logs it.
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
