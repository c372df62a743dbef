/*
 * Serves the dogs by number and moves their stored parameters between the catalogue and PrefsKeys.
 * Loading must come before reading ownership from the entries, and saving writes back what they
 * hold at that moment.
 */
#include "economy/catalogue/main_characters.h"

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/scene/singleton.h"

namespace qm {

void MainCharacters::describe(Type<MainCharacters>& type) {
    type.field("characters", &MainCharacters::characters);
}

Ref<MainCharacters> MainCharacters::Instance() {
    const Ref<MainCharacters> catalogue = findOrCreateSingleton<MainCharacters>("MainCharactersSingleton");
    catalogue->object().keepAcrossScenes();
    return catalogue;
}

// Numbers double as places in the list, so an entry numbered 3 at place 2 throws here instead of
// sharing another dog's stored state.
void MainCharacters::validate() const {
    for (int number = 0; has(number); ++number) {
        if (characters[number].prefsParams.number == number) continue;
        throw std::runtime_error(fmt::format("entry {} of the dogs must have that number", number));
    }
}

CharacterData& MainCharacters::character(int number) {
    // The fallback needs at least one dog: with an empty catalogue, `at(0)` throws
    // std::out_of_range.
    return characters.at(has(number) ? number : 0);
}

CharacterData& MainCharacters::selectedCharacter() {
    return character(PrefsKeys::getSelectedStuff(PrefsKeys::StuffType::Character, 0));
}

void MainCharacters::loadCharacterFromPrefs(int number) {
    // A bad number is logged and skipped, unlike in character(), which falls back to dog 0.
    if (!has(number)) return logWarning("MainCharacters.loadCharacterFromPrefs : index is out of range");
    characters[number].prefsParams.load(PrefsKeys::StuffType::Character, number);
}

void MainCharacters::loadDataFromPrefs() {
    for (int number = 0; has(number); ++number) loadCharacterFromPrefs(number);
}

void MainCharacters::saveCharacterPrefs(int number) {
    if (!has(number)) return logWarning("Character.saves : index is out of range");
    PrefsKeys::saveStuff(characters[number].prefsParams);
}

void MainCharacters::saveCharacters() {
    for (int number = 0; has(number); ++number) saveCharacterPrefs(number);
}

}  // namespace qm
