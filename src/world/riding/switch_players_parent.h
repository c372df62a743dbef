#pragma once

#include "platform/scene/component.h"

namespace qm {

/// A trigger on a moving object, which carries the dog that walks into it.
class SwitchPlayersParent : public Component {
public:
    /// Lets the dog off; false while it may not leave yet.
    bool disableSwitcher() { return false; }  // TODO(world)
};

}  // namespace qm
