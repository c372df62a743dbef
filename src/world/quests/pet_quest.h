#pragma once

#include "platform/audio/sound.h"

namespace qm {

class Body;
class CustomCollision;
class Interaction;
class NPC_AI;
class ToggleTrigger;

/// What the animals that want to be fed have in common. It stands beside their `NPC_AI`, a `CustomCollision` that
/// notices the dog, and a `ToggleTrigger` that lists the triggers which notice food.
class PetQuest : public Component {
public:
    static void describe(Type<PetQuest>& type);

    void playEatSound() { play(eatSound); }

protected:
    void onStart() override;
    void play(const Sound& clip) const;
    void removeFood();
    static void pay(const std::string& label);

    Ref<ToggleTrigger> triggerToggle;
    Ref<NPC_AI> ai;
    Ref<CustomCollision> customCol;
    Sound wrongFoodAudio;
    Sound eatSound;
    Ref<Interaction> interactionToUse;  // offered once it sleeps
    Ref<Object> foodLocation;
    Ref<Body> foodRigidbody;
};

}  // namespace qm
