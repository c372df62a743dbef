/*
 * Checks which point the main character is sent to and how a catalogue entry is written onto a
 * dog. The choice of point is tried on a bare sandbox with four named objects, by changing the
 * stored door and the challenge flag between calls. The entry is applied twice to the dog of a
 * Yard, first nearly empty and then with values given.
 */
#include <gtest/gtest.h>

#include "character/spawn/main_character_initializer.h"
#include "character/stats/character_stats.h"
#include "flow/game_state.h"
#include "state/prefs_keys.h"
#include "yard.h"

namespace qm {
namespace {

TEST(Spawn, ChoosesTheChallengeThenTheDoorThenTheDefault) {
    Sandbox sandbox;
    auto& spawner = *sandbox
                         .load(R"(
- MainCharacterInitializer: {defaultSpawnPoint: Mat, timeChallengeSpawnPoint: Ring, doorSpawnPoints: [Gate, Gate2]}
  children:
    - {name: Mat}
    - {name: Ring}
    - {name: Gate, CharacterSpawnPoint: Garden_2_0}
    - {name: Gate2, CharacterSpawnPoint: Garden_2_0}
)")
                         ->get<MainCharacterInitializer>();
    // Neither door carries Garden_2_1, so the default is left.
    PrefsKeys::setDoorPointFrom({PrefsKeys::LevelType::Garden, 2, 1});
    EXPECT_EQ(spawner.getSpawnPoint()->name(), "Mat");
    // Gate and Gate2 both match now, and the first in the list wins.
    PrefsKeys::setDoorPointFrom({PrefsKeys::LevelType::Garden, 2, 0});
    EXPECT_EQ(spawner.getSpawnPoint()->name(), "Gate");
    GameState::Instance()->timeChallenge = true;
    EXPECT_EQ(spawner.getSpawnPoint()->name(), "Ring");
    // The stored door still matches Gate, yet a challenge without its own point goes to the
    // default and does not look at the doors.
    spawner.timeChallengeSpawnPoint = {};
    EXPECT_EQ(spawner.getSpawnPoint()->name(), "Mat");
}

TEST(Spawn, AnEntryOverridesOnlyWhatItGives) {
    Yard yard;
    CharacterStats& model = *yard.dog().get<CharacterStats>();
    const float lookHeight = model.lookatHeight;
    const float mass = yard.body().mass();
    // Set by hand so that a distance left alone can be told from one written by the entry.
    model.cameraDistance = 3;

    CharacterData entry;
    entry.scale = 1.5f;
    MainCharacterInitializer::setCharacterDataFromPrefab(yard.dog(), entry);
    EXPECT_EQ(yard.dog().localScale(), Vec3(1.5f));
    EXPECT_FLOAT_EQ(model.lookatHeight, 1.5f * lookHeight);
    EXPECT_EQ(model.cameraDistance, 3);
    EXPECT_EQ(yard.body().mass(), mass);

    entry.mass = 40;
    entry.cameraDistance = 4;
    entry.lookatHeight = 2;
    MainCharacterInitializer::setCharacterDataFromPrefab(yard.dog(), entry);
    // A height that is given is taken as it stands, not multiplied by the scale of 1.5, which
    // would make it 3.
    EXPECT_EQ(model.lookatHeight, 2);
    EXPECT_EQ(model.cameraDistance, 4);
    EXPECT_EQ(yard.body().mass(), 40);
}

}  // namespace
}  // namespace qm
