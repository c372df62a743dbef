/*
 * Registers the checks of the shipped levels with GoogleTest and holds the helpers they share. The
 * checks are plain functions listed in two tables: one is run for each shipped level, the other
 * once per scene, with the level that dayLevels picks. Each parameterized test hands its table to
 * runEach, which runs the entries in order under their names. A new check takes effect only once
 * it is in one of the tables.
 */
#include "town/town.h"

#include "platform/scene/runtime.h"
#include "state/prefs_keys.h"
#include "support/menu_visit.h"
#include "support/separate_runs.h"

namespace qm {

INSTANTIATE_TEST_SUITE_P(, EachLevel, testing::ValuesIn(shippedLevels()),
                         [](const auto& test) { return test.param.scene + "_" + test.param.name; });
// The scene alone is a unique name here, since dayLevels holds one level per scene.
INSTANTIATE_TEST_SUITE_P(, EachScene, testing::ValuesIn(dayLevels()),
                         [](const auto& test) { return test.param.scene; });

const std::vector<LevelCheck>& levelChecks() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The order of the entries is the order in which they run.
    static const std::vector<LevelCheck> checks = {
        {"StartsWithAFreeDogOnTheGroundAndEverythingAtRest", startsWithAFreeDogOnTheGroundAndEverythingAtRest},
        {"EveryInteractionIsOfferedAndEndsAndFreesTheDog", everyInteractionIsOfferedAndEndsAndFreesTheDog},
        {"EveryDoorLeadsWhereItsSignSaysAndBack", everyDoorLeadsWhereItsSignSaysAndBack},
        {"HoldsHalfAsMuchAgainAsThreeStarsTake", holdsHalfAsMuchAgainAsThreeStarsTake},
        {"GivesAStarEasilyAndThreeWithAnEffortEvenToTheStarterDog",
         givesAStarEasilyAndThreeWithAnEffortEvenToTheStarterDog},
        {"TheCameraStaysOutOfSolidsAndKeepsTheDogInSight", theCameraStaysOutOfSolidsAndKeepsTheDogInSight},
    };
    return checks;
}

const std::vector<LevelCheck>& sceneChecks() {
    static const std::vector<LevelCheck> checks = {
        {"KeepsADogThatIsKnockedAway", keepsADogThatIsKnockedAway},
        {"HasSomewhereToJumpUpTo", hasSomewhereToJumpUpTo},
        {"HasRoomForSixDogsOnline", hasRoomForSixDogsOnline},
        {"IsFullyFurnished", isFullyFurnished},
        {"HasPropsOfAFairWeightAndCombosThatCanBeCompleted", hasPropsOfAFairWeightAndCombosThatCanBeCompleted},
        {"RemembersEachThingUnderAnIdOfItsOwn", remembersEachThingUnderAnIdOfItsOwn},
        {"NamesItsPropsAndCombosByTextKeys", namesItsPropsAndCombosByTextKeys},
        {"CanBePlayedInARoomAndAgainAfterAReset", canBePlayedInARoomAndAgainAfterAReset},
    };
    return checks;
}

namespace {

/// The checks of a level read much the same models, clips and pictures as they launch the game, which takes longer
/// than many of them take to check; so they share one test, in which each is given what those before it read.
void runEach(const std::vector<LevelCheck>& checks, const ShippedLevel& level) {
    SeparateRuns separateRuns;
    for (const LevelCheck& check : checks) {
        // Puts the check's name into its failure messages, since all checks of a level report
        // under one test.
        SCOPED_TRACE(check.name);
        separateRuns([&] { check.check(level); });
    }
}

}  // namespace

TEST_P(EachLevel, PassesEveryCheck) {
    runEach(levelChecks(), GetParam());
}

TEST_P(EachScene, PassesEveryCheck) {
    runEach(sceneChecks(), GetParam());
}

void PrintTo(const ShippedLevel& level, std::ostream* out) {
    *out << level.name;
}

std::vector<ShippedLevel> dayLevels() {
    std::vector<ShippedLevel> levels;
    for (const ShippedLevel& level : shippedLevels()) {
        // Keeps the first level listed for each scene, so the result depends on shippedLevels
        // naming the day level before the others.
        if (!std::ranges::count(levels, level.scene, &ShippedLevel::scene)) levels.push_back(level);
    }
    return levels;
}

AuthoredScene::AuthoredScene(const std::string& name) {
    assembly.addScene(runtime().library().scene(name));
}

Value fieldOf(Component& component, std::string_view name) {
    for (const auto& field : component.type().fields) {
        // A field that exists but holds no value gives the same empty Value as a missing one, so
        // callers cannot tell the two apart.
        if (field->name == name) return field->value(component).value_or(Value());
    }
    return {};
}

std::string asText(Vec3 place) {
    return fmt::format("[{:.2f}, {:.2f}, {:.2f}]", place.x, place.y, place.z);
}

std::string whereIs(const Object& object) {
    return fmt::format("{} at {}", object.path(), asText(object.position()));
}

Launch launchWithDog(int number) {
    // The number is captured by value, because prepare is called after this function has returned.
    return {.prepare = [number] {
        for (const ShippedLevel& level : shippedLevels()) markUnlocked(level.name);
        PrefsKeys::setTimeChallengesStarted(1);  // or the challenge spot would stop the game to explain itself
        markOwned(PrefsKeys::StuffType::Character, number);
        PrefsKeys::setSelectedStuff(PrefsKeys::StuffType::Character, number);
    }};
}

}  // namespace qm
