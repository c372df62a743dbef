#pragma once

#include "flow/levels/level_params.h"
#include "platform/scene/component.h"

namespace qm {

/// A trigger volume that leads to another level.
class Doors : public Component {
public:
    // TODO(flow): the trigger.
    LevelParams levelToOpen;
};

}  // namespace qm
