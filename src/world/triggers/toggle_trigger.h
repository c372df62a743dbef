#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace qm {

/// Lets a message switch colliders on and off.
class ToggleTrigger : public Component {
public:
    static void describe(Type<ToggleTrigger>& type);

    void triggerOn() { switchAll(true); }
    void triggerOff() { switchAll(false); }

private:
    void switchAll(bool on);

    std::vector<Ref<Collider>> collidersToToggle;
};

}  // namespace qm
