#pragma once

#include <vector>

#include "economy/catalogue/character_data.h"
#include "platform/scene/component.h"

namespace qm {

/// The catalogue of dogs, kept across scenes. The store, not this list, has the last word on what the player owns.
class MainCharacters : public Component {
public:
    static void describe(Type<MainCharacters>& type);
    static Ref<MainCharacters> Instance();

    /// Dog `number`, or dog 0 for a number outside the catalogue.
    CharacterData& character(int number);
    /// The dog that the player has chosen, likewise.
    CharacterData& selectedCharacter();

    void loadCharacterFromPrefs(int number);
    void loadDataFromPrefs();
    void saveCharacterPrefs(int number);
    void saveCharacters();

    std::vector<CharacterData> characters;  ///< by number

private:
    void validate() const override;
    bool has(int number) const { return number >= 0 && number < std::ssize(characters); }
};

}  // namespace qm
