#pragma once

#include "world/npc/npc_ai.h"

namespace qm {

class InvokeStateChange;

/// Gives a character another record for a state. Only that of Normal can be changed.
class ChangeStateParams : public Component {
public:
    static void describe(Type<ChangeStateParams>& type);

    void changeStateParams();

private:
    void onStart() override;

    Ref<NPC_AI> aiToChange;
    NPC_AI::AiState stateToModify = NPC_AI::AiState::Normal;
    StateStatsSerializable newStateParams;
    bool switchStateAfter = true;  // to `stateToModify`
    Ref<InvokeStateChange> stateChangeActual;
    bool isFacing = false;
    // Written by scenes, but read by nothing.
    NPC_AI::AiState stateToSwitchTo = NPC_AI::AiState::Normal;
    bool checkEnabled = false;
};

}  // namespace qm
