#pragma once

#include "platform/scene/component.h"

namespace qm {

class NPC_AI;
class NPCController;

/// Lets a message take a character out of the level, as when it has left by a door.
class CustomDisappear : public Component {
public:
    static void describe(Type<CustomDisappear>& type);

    void removeNPC();

private:
    Ref<NPC_AI> characterThatEntered() const;

    Ref<NPC_AI> objectToRemove;  // by default the one that entered the `CustomTrigger` on this object
    Ref<NPCController> npcController;
};

}  // namespace qm
