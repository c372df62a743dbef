#pragma once

#include "platform/scene/component.h"

namespace qm {

class CharacterStats;
class InteractionAnimationManager;
struct CharacterData;

/// A slot on the shop's stage. It holds one dog of the catalogue, without what makes that dog playable.
class CharacterCustomizationInitializer : public Component {
public:
    static void describe(Type<CharacterCustomizationInitializer>& type);

    Ref<Object> InitializeCharacter(const CharacterData& playerCharacter);
    Ref<CharacterStats> getStats() const { return stats; }
    Ref<InteractionAnimationManager> getInteractionAnimationManager() const { return interactionAnimationManager; }
    int getMainCharacterSingletonIndex() const { return characterNumber; }

    int characterNumber = 0;

private:
    void onCreate() override;
    void onStart() override;

    float characterScale = 1;
    float yRotation = 180;
    Ref<CharacterStats> stats;
    Ref<InteractionAnimationManager> interactionAnimationManager;
    Ref<Object> charTransform;
};

}  // namespace qm
