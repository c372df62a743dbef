#pragma once

#include "platform/scene/component.h"

namespace qm {

/// The registry of the people and animals of a level.
class NPCController : public Component {
public:
    // TODO(world): only what the level calls is declared, and does nothing yet.
    void setPlayerObject(Ref<Object> playerTf) {}
};

}  // namespace qm
