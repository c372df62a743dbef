#include "economy/catalogue/main_characters.h"

#include "platform/scene/singleton.h"

namespace qm {

// TODO(economy): the description, the checks and the other operations.
void MainCharacters::describe(Type<MainCharacters>& type) {}

void MainCharacters::validate() const {}

Ref<MainCharacters> MainCharacters::Instance() {
    const auto catalogue = findOrCreateSingleton<MainCharacters>("MainCharactersSingleton");
    catalogue->object().keepAcrossScenes();
    return catalogue;
}

void MainCharacters::loadDataFromPrefs() {
    for (int number = 0; has(number); ++number) {
        characters[number].prefsParams = PrefsKeys::getStuffParams(PrefsKeys::StuffType::Character, number);
    }
}

}  // namespace qm
