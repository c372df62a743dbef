#pragma once

#include "world/quests/pet_quest.h"

namespace qm {

/// The hungry puppy: once caught it waits for food. The wrong kind sends it off again, the right kind to sleep.
class PuppyFood : public PetQuest {
public:
    static void describe(Type<PuppyFood>& type);

    void catFound();
    void wrongFood();
    void correctFood(Ref<Object> food);
    void changeToSleep();
    void addPoints() { pay("Puppy fed !"); }
    void reenablePuppyCollision();

    void showPuppyTip();
    void showFoodTip();
    void showFoodTipMeat();

private:
    void onStart() override;

    bool fed = false;
};

}  // namespace qm
