#pragma once

#include "world/npc/npc_ai.h"

namespace qm {

class Interaction;
class OpenDoors;

/// Topples the ladder that somebody stands on, and pays when they scream.
class ChangeStateAndMoveLadder : public Component {
public:
    static void describe(Type<ChangeStateAndMoveLadder>& type);

    void proceed();

private:
    void onStart() override;
    void scream();

    Ref<NPC_AI> aiToChange;
    Ref<OpenDoors> doors;  // plays the ladder's fall
    NPC_AI::AiState stateToChange = NPC_AI::AiState::Idle;
    AnimationSoundSerialized soundLadder;
    AnimationSoundSerialized soundNPC;
    std::string finishString;
    Ref<Interaction> interaction;  // its points replace `pts`
    Color labelColor;
    int pts = 0;
};

}  // namespace qm
