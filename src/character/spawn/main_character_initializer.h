#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "state/level_params.h"

namespace qm {

struct CharacterData;

/// Where the dog appears when it comes through the door of another level.
class CharacterSpawnPoint : public Component {
public:
    static void describe(Type<CharacterSpawnPoint>& type);

    LevelParams cameFromLevel;
};

/// Puts the player's dog into a level, when the scene's initialiser asks for it.
class MainCharacterInitializer : public Component {
public:
    static void describe(Type<MainCharacterInitializer>& type);

    /// Creates the dog, named "Player", at the spawn point.
    Ref<Object> InitializeCharacter(const CharacterData& playerCharacter);
    /// The challenge's point during a challenge, else that of the door last used. The default point stands in for a
    /// missing one, and this object for a missing default.
    Ref<Object> getSpawnPoint() const;
    /// Gives a dog model the numbers, size and coat of a catalogue entry.
    static void setCharacterDataFromPrefab(Object& obj, const CharacterData& playerCharacter);

    /// When data lists none, these are all that the scene has.
    std::vector<Ref<CharacterSpawnPoint>> doorSpawnPoints;
    Ref<Object> timeChallengeSpawnPoint;
    Ref<Object> defaultSpawnPoint;

private:
    void onCreate() override;
    void onStart() override;
    Ref<Object> doorSpawnPoint() const;
};

}  // namespace qm
