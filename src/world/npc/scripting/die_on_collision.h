#pragma once

#include "platform/physics/layer_mask.h"
#include "world/sounds/animation_sound_serialized.h"

namespace qm {

class Combo;

/// A small creature that is gone once the dog touches it, and counts for the combo on its parent.
class DieOnCollision : public Component {
public:
    static void describe(Type<DieOnCollision>& type);

    void die();
    void enableDeath() { canDie = true; }
    void disableDeath() { canDie = false; }
    void enableDeathDelay() { invoke(&DieOnCollision::enableDeath, delay); }
    void enableDeathIfNotCinematic();

private:
    void onStart() override;
    void onCollisionEnter(const Collision& collision) override;

    bool canDie = true;
    LayerMask playerLayer;
    bool playSound = true;  // written by scenes, but read by nothing: `dieSound` plays whenever it is set
    AnimationSoundSerialized dieSound;
    Ref<Combo> combo;
    std::string name;  // for its label
    float delay = 0.25f;
    int points = 1;
};

}  // namespace qm
