#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "faults/other_game.h"
#include "platform/core/random.h"
#include "platform/engine.h"
#include "platform/prefs/prefs.h"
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

}  // namespace
}  // namespace qm
