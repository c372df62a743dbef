#pragma once

#include <gtest/gtest.h>

#include "platform/scene/assembly.h"
#include "support/playthrough.h"
#include "support/shipped_levels.h"

// What the tests of the shipped levels share. One scene's cases run with `ctest -L town -R /Home`.
namespace qm {

/// All of `levelChecks`, each in a process of its own.
class EachLevel : public testing::TestWithParam<ShippedLevel> {};
/// All of `sceneChecks`, each in a process of its own, with the scene's day level.
class EachScene : public testing::TestWithParam<ShippedLevel> {};

void PrintTo(const ShippedLevel& level, std::ostream* out);
std::vector<ShippedLevel> dayLevels();

/// A scene as it is written: day and night, alone and online, before anything has run. Needs an engine.
class AuthoredScene {
public:
    explicit AuthoredScene(const std::string& name);

    template <class T = Component>
    std::vector<Ref<T>> all() {
        return assembly.top().getAllInChildren<T>(Inactive::Include);
    }
    std::vector<Ref<Object>> objects() { return assembly.top().subtree(); }
    Object& named(std::string_view name) { return *assembly.top().findBelow(name); }

private:
    Assembly assembly;
};

/// An authored field, by its name in data; nothing for a component that has no such field.
Value fieldOf(Component& component, std::string_view name);

/// For messages: "Garden/Shed at [1.0, 0.0, 2.5]".
std::string whereIs(const Object& object);
std::string asText(Vec3 place);

/// With every level open, and that dog chosen.
Launch launchWithDog(int number);

/// What must hold for each shipped level, or for each scene: each check launches the game.
struct LevelCheck {
    const char* name;
    void (*check)(const ShippedLevel& level);
};
const std::vector<LevelCheck>& levelChecks();
const std::vector<LevelCheck>& sceneChecks();

void startsWithAFreeDogOnTheGroundAndEverythingAtRest(const ShippedLevel& level);
void everyInteractionIsOfferedAndEndsAndFreesTheDog(const ShippedLevel& level);
void everyDoorLeadsWhereItsSignSaysAndBack(const ShippedLevel& level);
void holdsHalfAsMuchAgainAsThreeStarsTake(const ShippedLevel& level);
void givesAStarEasilyAndThreeWithAnEffortEvenToTheStarterDog(const ShippedLevel& level);
void theCameraStaysOutOfSolidsAndKeepsTheDogInSight(const ShippedLevel& level);

void keepsADogThatIsKnockedAway(const ShippedLevel& level);
void hasSomewhereToJumpUpTo(const ShippedLevel& level);
void hasRoomForSixDogsOnline(const ShippedLevel& level);
void isFullyFurnished(const ShippedLevel& level);
void hasPropsOfAFairWeightAndCombosThatCanBeCompleted(const ShippedLevel& level);
void remembersEachThingUnderAnIdOfItsOwn(const ShippedLevel& level);
void namesItsPropsAndCombosByTextKeys(const ShippedLevel& level);
void canBePlayedInARoomAndAgainAfterAReset(const ShippedLevel& level);

}  // namespace qm
