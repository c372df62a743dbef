#pragma once

#include "platform/scene/component.h"

namespace qm {

class NPC_AI;

/// The registry of the people and animals of a level.
class NPCController : public Component {
public:
    static void describe(Type<NPCController>& type);

    /// Makes it the target of everyone registered.
    void setPlayerObject(Ref<Object> playerTf);
    void addNPC(Ref<NPC_AI> ai) { npcs.push_back(ai); }
    void removeNPC(Ref<NPC_AI> ai);

private:
    void onCreate() override;

    std::vector<Ref<NPC_AI>> npcs;  // when not authored, all of the scene that have no target of their own
};

}  // namespace qm
