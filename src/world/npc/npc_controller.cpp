/*
 * Keeps a list of characters and hands a new target to each entry that still exists. The list
 * comes from authored data or, failing that, from a search of the scene on creation.
 */
#include "world/npc/npc_controller.h"

#include <algorithm>

#include "platform/scene/type.h"
#include "world/npc/npc_ai.h"

namespace qm {

void NPCController::describe(Type<NPCController>& type) {
    type.field("npcs", &NPCController::npcs)
        .method("setPlayerObject", &NPCController::setPlayerObject)
        .method("addNPC", &NPCController::addNPC)
        .method("removeNPC", &NPCController::removeNPC);
}

void NPCController::onCreate() {
    if (!npcs.empty()) return;
    npcs = Object::findAll<NPC_AI>(Inactive::Include);
    // Characters that already have a target drop out here, so a later setPlayerObject doesn't
    // replace it.
    std::erase_if(npcs, [](const Ref<NPC_AI>& ai) { return static_cast<bool>(ai->player); });
}

void NPCController::setPlayerObject(Ref<Object> playerTf) {
    for (const Ref<NPC_AI>& ai : npcs) {
        if (ai) ai->setPlayerObject(playerTf);
    }
}

void NPCController::removeNPC(Ref<NPC_AI> ai) {
    // Takes out the first match only; an unknown character leaves the list as it was.
    if (const auto entry = std::ranges::find(npcs, ai); entry != npcs.end()) npcs.erase(entry);
}

}  // namespace qm
