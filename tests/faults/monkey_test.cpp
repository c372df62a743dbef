// Each seed picks where the monkey starts. For a longer hunt, name the first seed, how many, and the minutes of each:
//
//     QUILLMOSS_MONKEY="100 60 10" build/sanitize/bin/tests_faults --gtest_filter='*MonkeyRun*'

#include "faults/monkey.h"

#include <sstream>

#include <gtest/gtest.h>

#include "flow/levels/levels.h"
#include "platform/scene/runtime.h"
#include "state/prefs_keys_main.h"
#include "support/menu_visit.h"
#include "support/online_visit.h"
#include "support/screens.h"
#include "support/separate_run.h"
#include "support/shipped_levels.h"

namespace qm {
namespace {

// The defaults make the short run: seeds 1, 2 and 3, one minute each.
struct Hunt {
    int firstSeed = 1;
    int seeds = 3;
    double minutes = 1;
};

// Read from the environment on each call: at start-up for the range of seeds, and in letLoose for
// the minutes. Numbers left off the end keep their defaults, so "100 60" hunts with seeds 100 to
// 159 for one minute each.
Hunt hunt() {
    Hunt wanted;
    if (const char* words = std::getenv("QUILLMOSS_MONKEY"))
        std::istringstream(words) >> wanted.firstSeed >> wanted.seeds >> wanted.minutes;
    return wanted;
}

void giveMoney() {
    PrefsKeysMain::setGold(20'000);
    PrefsKeysMain::setGems(300);
}

class MonkeyRun : public testing::TestWithParam<int> {
protected:
    static int seed() { return GetParam(); }
    // Feeds both the launch's pictures and the monkey's looks, because a monkey that draws needs a
    // launch with pictures. Seeds 1, 8 and 15 draw.
    static bool looks() { return seed() % 7 == 1; }

    // The divisors 7, 5 and 3 share no factor, so 105 seeds in a row meet every combination of
    // pictures, tutorial and levels left locked.
    static Launch launch() {
        return {.seed = static_cast<std::uint64_t>(seed()),
                .pictures = looks(),
                .tutorial = seed() % 5 == 0,
                .upgradePrompts = true,
                .prepare = [] {
                    giveMoney();
                    if (seed() % 3 == 0) return;
                    for (const ShippedLevel& level : shippedLevels()) markUnlocked(level.name);
                }};
    }

    /// Strides through the list, so that a few seeds in a row start far apart.
    template <class T>
    static T startAmong(const std::vector<T>& places) {
        // With 30 places, seeds 1, 2 and 3 start at 11, 22 and 3. The list must not be empty,
        // since its size is the divisor.
        return places[static_cast<std::size_t>(seed()) * 101 % places.size()];
    }

    // Multiplying by MOST leaves room for the player's number, so two monkeys of one seed get
    // different random streams and no neighbouring seed repeats them, as long as player stays
    // below MOST. The line is printed only when the way back to the menu was found, because
    // returnToMenu throws otherwise.
    static void letLoose(Playthrough& game, int player = 0) {
        Monkey monkey(game, static_cast<std::uint64_t>(seed()) * Guest::MOST + player);
        monkey.looks = looks();
        monkey.play(std::chrono::duration<double, std::ratio<60>>(hunt().minutes));
        monkey.returnToMenu();
        fmt::print("the monkey played {:.0f} s in {}\n", Time::real(), fmt::join(monkey.scenesSeen(), " "));
    }
};

TEST_P(MonkeyRun, FromAScreen) {
    separateRun([] {
        Playthrough game(launch());
        startAmong(allScreens()).open(game);
        if (seed() % 4 != 0) giveMoney();
        letLoose(game);
    });
}

TEST_P(MonkeyRun, FromALevel) {
    separateRun([] {
        // Loose at once, without waiting for the dog to be free: a prompt at the level's start holds it until the
        // monkey happens to answer.
        Playthrough game = Playthrough::atMenu(launch());
        if (!launch().tutorial) PrefsKeysMain::setFirstLaunch(false);
        const Ref<Levels> levels = Levels::Instance();
        levels->loadLevel(*levels->getLevelByString(startAmong(shippedLevels()).name), true, false);
        letLoose(game);
    });
}

TEST_P(MonkeyRun, FromAChallenge) {
    separateRun([] {
        Launch experienced = launch();
        experienced.tutorial = false;
        Playthrough game = Playthrough::inChallenge(startAmong(shippedLevels()).name, experienced);
        // Lets the monkey in at a different point of the two-minute challenge: seeds 1, 2 and 3
        // wait 37, 74 and 111 seconds.
        game.wait(seed() * 37 % 120);
        letLoose(game);
    });
}

TEST_P(MonkeyRun, FromTheMenuWithAServer) {
    separateRun([] {
        // Declared before the game so that it is destroyed after it, and the game never outlives
        // its server.
        const TestBackend server;
        Launch connected = launch();
        connected.network = server.network();
        Playthrough game = Playthrough::atMenu(connected);
        letLoose(game);
    });
}

TEST_P(MonkeyRun, FromARoomWithAnotherMonkey) {
    separateRun([] {
        const OnlineServer server;
        const auto visit = [&](Guest& guest) {
            Playthrough game = Playthrough::atMenu(onlineLaunch(guest, server, launch()));
            guest.setPace(20);
            goOnline(game, fmt::format("Ape {}", guest.index()));
            // Both guests walk through both turns and meet after each, so guest 1 asks for a quick
            // game only once guest 0 has its room.
            for (const int turn : {0, 1}) {
                if (guest.index() == turn) {
                    game.click("QuickPlay");
                    waitForRoom(game);
                }
                guest.meet(game);
            }
            letLoose(game, guest.index());
        };
        Guest::party(2, visit, HasFailure);
    });
}

// The end of the range is exclusive. The seed becomes the test's name, so a failing one can be run
// again by itself.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun, testing::Range(hunt().firstSeed, hunt().firstSeed + hunt().seeds),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace qm
