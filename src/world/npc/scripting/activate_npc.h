#pragma once

#include "platform/audio/sound.h"

namespace qm {

class NPC_AI;

/// Brings a character to life or stills it, and swaps the colliders that it has in each case.
class ActivateNPC : public Component {
public:
    static void describe(Type<ActivateNPC>& type);

    void ActivateAI();
    void ActivateAIDelayed() { invoke(&ActivateNPC::actualActivate, delay); }
    void actualActivate();
    void DesactivateAI();
    void DesactivateAIDelayed() { invoke(&ActivateNPC::actualDesactivate, delay); }
    void actualDesactivate();

private:
    void onStart() override;
    void activateCollidersStart();
    void toggle(bool alive);

    std::vector<Ref<Collider>> collidersToDisable;  // those of the still character
    std::vector<Ref<Collider>> collidersToEnable;   // those of the living one
    Ref<NPC_AI> aiToActivate;
    bool playSound = false;
    Sound clip;
    bool relocateNPC = false;
    Ref<Object> placeToRelocate;
    bool delayByDefault = false;
    float delay = 1;
};

}  // namespace qm
