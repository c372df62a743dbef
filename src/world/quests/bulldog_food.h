#pragma once

#include "world/quests/pet_quest.h"

namespace qm {

class RandomSpawner;

/// The bulldog that guards a key: given the right food, it runs to it, eats and falls asleep.
class BulldogFood : public PetQuest {
public:
    static void describe(Type<BulldogFood>& type);

    void wrongFood() { play(wrongFoodAudio); }
    void correctFood(Ref<Object> food);
    void changeFoodToCinematic();
    void changeToSleep();
    void addPoints() { pay("Get that key !"); }

private:
    Ref<Interaction> interactionKey;  // offered in place of `interactionToUse` when there is a key
    Ref<RandomSpawner> keySpawner;
    std::vector<Ref<Object>> objectsToDestroyOnFood;
};

}  // namespace qm
