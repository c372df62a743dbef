/*
 * Simulates starts of the game and checks what the initializers write to the prefs. A first run
 * stores the authored defaults; a later run rolls versions and launch times forward, keeps the
 * player's progress and renumbers dogs where the version change calls for it. The fixture supplies
 * a one-level catalogue and a full set of dogs, and start() stands for a launch. Prefs last across
 * the starts within a test, which is what makes the second one a later run.
 */
#include <gmock/gmock.h>

#include "economy/catalogue/main_characters.h"
#include "flow/levels/levels.h"
#include "flow/seeding/prefs_initializer.h"
#include "platform/core/calendar.h"
#include "platform/prefs/prefs.h"
#include "state/prefs_keys_main.h"
#include "support/log_capture.h"
#include "support/sandbox.h"

namespace qm {
namespace {

using Keys = PrefsKeysMain;

constexpr auto DOG = PrefsKeys::StuffType::Character;
constexpr LevelParams HOME{PrefsKeys::LevelType::House, 0, 0};
// Renumbering moves an unlock as high as number 21, so there must be at least 22 dogs.
constexpr int DOG_COUNT = 22;

class Seeding : public testing::Test {
protected:
    Seeding() {
        Object::create("Levels")->add<Levels>()->levels = {{.levelParams = HOME, .unlockedByDefault = true}};
        for (int number = 0; number < DOG_COUNT; ++number) {
            // The number must equal the index in the list; a mismatch stops the seeding of dogs.
            dogs().emplace_back().prefsParams = {.type = DOG, .number = number, .visible = true};
        }
    }

    /// One start of the game, with these fields on the MainPrefsInitializer.
    void start(const std::string& fields = "") {
        // Both components sit on one object, and the PrefsInitializer refers to it by its own
        // name. Calling initializeAll() directly makes the launch happen at once, without waiting
        // for a frame.
        game.load("- {name: Seeding, MainPrefsInitializer: {" + fields + "}, PrefsInitializer: Seeding}")
            ->get<PrefsInitializer>()
            ->initializeAll();
    }

    static std::vector<CharacterData>& dogs() { return MainCharacters::Instance()->characters; }

    Sandbox game;
};

// Out-of-range defaults are clamped: -3 gems become 0 and a volume of 7 becomes 1. Several getters
// are given a fallback that differs from the expected value, so a key that was not written would
// fail the test.
TEST_F(Seeding, AFirstRunWritesTheDefaults) {
    start("GOLD: 50, GEMS: -3, musicOn: false, musicVolume: 7");
    EXPECT_TRUE(Keys::getFirstLaunch(0));
    EXPECT_EQ(Keys::getLastVersion(-1), 0);
    EXPECT_EQ(Keys::getFirstVersion(), 1000);
    EXPECT_EQ(Keys::getLaunchCnt(), 1);
    EXPECT_EQ(Keys::getLastLaunchTime(), "0");
    EXPECT_EQ(Keys::getGold(), 50);
    EXPECT_EQ(Keys::getGems(-1), 0);
    EXPECT_FALSE(Keys::getMusicOn(1));
    EXPECT_EQ(Keys::getMusicVolume(), 1);
    EXPECT_TRUE(Keys::getAdsEnabled());
    EXPECT_TRUE(PrefsKeys::loadLevelData(HOME).unlocked);
    EXPECT_TRUE(PrefsKeys::getStuffParams(DOG, DOG_COUNT - 1).visible);
}

// Two launches 60 seconds apart. Spent gold stays at 0 although 50 is authored, and the changed
// ADS_ENABLED is ignored until ALWAYS_OVERRIDE_ADS is set as well.
TEST_F(Seeding, ALaterRunRollsTheVersionsAndKeepsProgress) {
    calendar::setSource([] { return 1e9; });
    start("GOLD: 50");
    const std::string firstLaunch = Keys::getCurrentLaunchTime();
    Keys::setGold(0);
    Keys::setSoundOn(false);

    calendar::setSource([] { return 1e9 + 60; });
    start("GOLD: 50, currentVersion: 1100, ADS_ENABLED: false");
    EXPECT_EQ(Keys::getFirstVersion(), 1000);
    EXPECT_EQ(Keys::getLastVersion(), 1000);
    EXPECT_EQ(Keys::getCurrentVersion(), 1100);
    EXPECT_EQ(Keys::getLaunchCnt(), 2);
    EXPECT_EQ(Keys::getLastLaunchTime(), firstLaunch);
    EXPECT_EQ(std::stoll(Keys::getCurrentLaunchTime()) - std::stoll(firstLaunch), 60);
    EXPECT_EQ(Keys::getGold(), 0);
    EXPECT_FALSE(Keys::getSoundOn());
    EXPECT_TRUE(Keys::getAdsEnabled());

    // An existing player without a first version gets -1, not the current version, so the install
    // is not mistaken for a new one.
    prefs().deleteKey(Keys::firstVersion.name);
    start("ADS_ENABLED: false, ALWAYS_OVERRIDE_ADS: true");
    EXPECT_EQ(Keys::getFirstVersion(), -1);
    EXPECT_FALSE(Keys::getAdsEnabled());
    // The calendar source is set globally, so the fixed clock must not be left behind for later
    // tests.
    calendar::setSource({});
}

// Removing the replaysOn key alone does not make the quality choice fresh again, so the second
// start turns replays on.
TEST_F(Seeding, OnlyAFreshQualityChoiceKeepsReplaysOff) {
    start("replaysMinimumQualityAndroid: 3");
    EXPECT_FALSE(Keys::getReplaysOn(true));
    prefs().deleteKey(Keys::replaysOn.name);
    start("replaysMinimumQualityAndroid: 3");
    EXPECT_TRUE(Keys::getReplaysOn());
}

// The dogs move when the old version is below 1500 and the new one above 1600: 1499 to 1601 does
// it, while starting at 1500 or stopping at 1600 does not. Dog 8 becomes 13, dog 12 ends up as
// both 12 and 21, and dog 0 stays.
TEST_F(Seeding, DogsAreRenumberedOnlyAcrossTheRightVersions) {
    const struct {
        int from, to;
        std::set<int> before, after;
    } updates[] = {
        {1400, 1700, {7, 12}, {12, 21}}, {1400, 1700, {12}, {12, 21}}, {1499, 1601, {0, 8}, {0, 13}},
        {1500, 1700, {8}, {8}},          {1400, 1600, {8}, {8}},       {1700, 1700, {8}, {8}},
    };
    for (const auto& [from, to, before, after] : updates) {
        // testPlayerPrefs wipes what the previous row left, so this counts as a first run at the
        // old version.
        start(fmt::format("currentVersion: {}, testPlayerPrefs: true", from));
        for (int dog : before) PrefsKeys::saveStuffKey(DOG, dog, PrefsKeys::StuffKey::Unlocked, true);
        start(fmt::format("currentVersion: {}", to));
        start(fmt::format("currentVersion: {}", to));  // must not migrate again

        std::set<int> unlocked;
        for (int dog = 0; dog < DOG_COUNT; ++dog) {
            if (PrefsKeys::getStuffParams(DOG, dog).unlocked) unlocked.insert(dog);
            dogs()[dog].prefsParams.unlocked = false;  // as authored, for the next first run
        }
        EXPECT_EQ(unlocked, after) << from << " to " << to;
    }
}

// Seeding goes through the dogs in order and stops at index 2, whose number is wrong. Dog 1 is
// already written, dog 3 is not reached, and the levels are seeded regardless.
TEST_F(Seeding, AMisnumberedDogStopsOnlyTheDogs) {
    dogs()[2].prefsParams.number = 5;
    const LogCapture log;
    start();
    EXPECT_THAT(log.text(), testing::HasSubstr("cat number in prefs is different"));
    EXPECT_TRUE(SimpleCrypt::HasKey("Cat_1_initialized"));
    EXPECT_FALSE(SimpleCrypt::HasKey("Cat_3_initialized"));
    EXPECT_TRUE(PrefsKeys::loadLevelData(HOME).initialized);
}

TEST_F(Seeding, TheDeveloperWipesLeaveNothingOld) {
    start();
    Keys::setGold(900);
    start("testPlayerPrefs: true");
    EXPECT_EQ(Keys::getGold(), 0);
    // A count of 1 instead of 2 shows that the wipe comes before the launch is counted.
    EXPECT_EQ(Keys::getLaunchCnt(), 1);

    game.load("- {name: Wipe, PrefsDeleter: {}}");
    game.frames();
    EXPECT_TRUE(prefs().all().empty());
}

}  // namespace
}  // namespace qm
