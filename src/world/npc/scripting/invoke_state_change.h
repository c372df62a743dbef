#pragma once

#include "world/npc/npc_ai.h"

namespace qm {

class CustomTrigger;

/// Puts a character into a state: the one that it names, or else the one that entered the trigger on its object.
class InvokeStateChange : public Component {
public:
    static void describe(Type<InvokeStateChange>& type);

    void changeState();
    void changeAIStatePublic() { changeState(); }

private:
    void onStart() override;

    Ref<NPC_AI> aiToChange;
    NPC_AI::AiState newState = NPC_AI::AiState::Normal;
    bool playSound = false;
    Sound clip;
    bool reloateAI = false;
    Ref<Object> placeToRelocate;
    Ref<CustomTrigger> triggerThatCalled;
};

}  // namespace qm
