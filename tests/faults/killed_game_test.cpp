#include <gtest/gtest.h>

#include "economy/catalogue/main_characters.h"
#include "economy/catalogue/stuff_singleton.h"
#include "faults/other_game.h"
#include "flow/levels/levels.h"
#include "flow/play/gameflow_controller.h"
#include "flow/scoring/point_controller.h"
#include "platform/core/random.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/system.h"
#include "state/prefs_keys_main.h"
#include "support/menu_visit.h"
#include "support/separate_run.h"
#include "support/separate_runs.h"

namespace qm {
namespace {

using enum PrefsKeys::StuffType;

constexpr int FORTUNE = 1'000'000;

std::uint32_t digestOf(const PrefValues& values) {
    std::size_t digest = 0;
    for (const auto& [key, value] : values)
        digest = (digest * 31 + std::hash<std::string>()(key)) * 31 + std::hash<PrefValue>()(value);
    return static_cast<std::uint32_t>(digest);
}

/// Digests of the stored values at the end of a game's last two frames, in memory that outlives its process. The last
/// frame may have been cut short while it was being stored; the one before it must not be lost. Aligned to its size, so
/// that every compiler keeps it free of locks, which would not hold across processes.
struct alignas(8) LastFrames {
    std::uint32_t beforeLast = 0;
    std::uint32_t last = 0;
};
static_assert(std::atomic<LastFrames>::is_always_lock_free);

class Witness : public System {
public:
    explicit Witness(std::atomic<LastFrames>& frames) : frames(frames) {}

private:
    void endFrame() override { frames = {frames.load().last, digestOf(prefs().all())}; }

    std::atomic<LastFrames>& frames;
};

/// The catalogue prices of all that the player owns.
int worthOfPossessions(Price::Currency currency) {
    int sum = 0;
    const auto add = [&](PrefsKeys::StuffType type, const auto& items) {
        for (int number = 0; number < std::ssize(items); ++number) {
            const Price price = items[number].price();
            if (price.currency == currency && PrefsKeys::getStuffParam(type, number, PrefsKeys::StuffKey::Unlocked))
                sum += price.amount;
        }
    };
    add(Character, MainCharacters::Instance()->characters);
    for (const auto type : {Hat, Collar, Glasses, Shoes}) add(type, StuffSingleton::Instance()->itemsOf(type));
    return sum;
}

const LevelPrefs& progressAtHome() {
    return Levels::Instance()->levels.front().levelPrefs;
}

/// Each is a new record, and too low to earn an item. Gold is paid at a random three quarters to five quarters of the
/// level's rate, so a score worth two gold always pays at least one.
int scoreOfChallenge(int number) {
    return 50 * number;
}

class KilledGame : public testing::Test {
protected:
    /// `play` raises its counter just before each moment at which much is stored. `rehearse` goes where `play` goes,
    /// in a data folder of its own, so that the games that follow, killed or relaunched, are handed what it read from
    /// the assets instead of reading it again.
    void killRepeatedly(const std::function<void(std::atomic<int>&)>& play, const std::function<void()>& audit,
                        const std::function<void(const Launch&)>& rehearse) {
        SeparateRuns separateRuns;
        separateRuns([&] {
            const TemporaryFolder elsewhere;
            rehearse({.dataFolder = elsewhere.path()});
        });
        separateRuns([&] {
            Playthrough game = Playthrough::atMenu(launch);
            PrefsKeysMain::setFirstLaunch(false);
            PrefsKeysMain::setGold(FORTUNE);
            PrefsKeysMain::setGems(FORTUNE);
        });
        Random random(3);
        for (int round = 0; round < 12 && !HasFailure(); ++round) {
            SCOPED_TRACE(fmt::format("round {}", round));
            OtherGame game(play);
            game.awaitProgress(random.range(1, 3));
            std::this_thread::sleep_for(std::chrono::microseconds(random.range(0, 250 << random.range(0, 5))));
            game.kill();
            ASSERT_GT(game.progress(), 0);

            const LastFrames seen = frames;
            const std::uint32_t stored = digestOf(Prefs(DataFolder(folder.path())).all());
            EXPECT_TRUE(stored == seen.last || stored == seen.beforeLast);
            separateRun([&] {
                const Playthrough relaunched = Playthrough::atMenu(launch);
                audit();
            });
        }
    }

    /// Stands still until it is killed, so that a slow killer does not let it use up the shop.
    static void linger(Playthrough& game) {
        for (;; game.frames()) std::this_thread::sleep_for(10ms);
    }

    const TemporaryFolder folder;
    const Launch launch{.dataFolder = folder.path()};
    std::atomic<LastFrames>& frames =
        *new (mmap(nullptr, sizeof frames, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0))
            std::atomic<LastFrames>;
};

TEST_F(KilledGame, WhileBuyingNeverTakesAPriceWithoutGivingTheItem) {
    const auto keepBuying = [this](std::atomic<int>& purchases) {
        Playthrough game = Playthrough::atMenu(launch);
        const Witness witness(frames);
        openShop(game);
        for (const char* tab : {"HatsTab", "DogsTab"}) {
            game.click(tab);
            for (int step = 0; step < 30 && !game.wait(0.3).shows("Buy"); ++step) game.click("Next");
            ++purchases;
            if (game.shows("Buy")) game.click("Buy");
        }
        linger(game);
    };
    const auto audit = [] {
        EXPECT_EQ(PrefsKeysMain::getGold() + worthOfPossessions(Price::Currency::Gold), FORTUNE);
        EXPECT_EQ(PrefsKeysMain::getGems() + worthOfPossessions(Price::Currency::Gems), FORTUNE);
    };
    const auto browse = [](const Launch& elsewhere) {
        Playthrough game = Playthrough::atMenu(elsewhere);
        openShop(game);
        for (const char* tab : {"HatsTab", "DogsTab"}) game.click(tab).wait(0.3);
    };
    killRepeatedly(keepBuying, audit, browse);
}

TEST_F(KilledGame, WhileFinishingChallengesStoresEachResultWholeOrNotAtAll) {
    const auto keepFinishing = [this](std::atomic<int>& challenges) {
        Playthrough game = Playthrough::inChallenge("House_0_0", launch);
        const Witness witness(frames);
        GameflowController& controller = *Object::findFirst<GameflowController>();
        PointController::Instance()->setPoints(scoreOfChallenge(progressAtHome().timeChallengesFinished + 1));
        while (controller.timeLeft() > 1) controller.countTime();
        game.wait(0.95);
        ++challenges;
        game.waitForWidget("RecordPopup");
        ++challenges;
        linger(game);
    };
    const auto audit = [] {
        const int finished = progressAtHome().timeChallengesFinished;
        EXPECT_EQ(progressAtHome().record, scoreOfChallenge(finished));
        EXPECT_EQ(PrefsKeysMain::getGold(), FORTUNE + PrefsKeysMain::getTotalGoldCollected());
        EXPECT_GE(PrefsKeysMain::getTotalGoldCollected(), finished) << "each is paid";
    };
    const auto enter = [](const Launch& elsewhere) { Playthrough::inChallenge("House_0_0", elsewhere); };
    killRepeatedly(keepFinishing, audit, enter);
}

}  // namespace
}  // namespace qm
