#pragma once

#include "platform/scene/component.h"

namespace qm {

class MovementController;

/// Holds the player's dog during the countdown and the summary.
class PlayerLock : public Component {
public:
    void Lock();
    /// `round` shows the clock.
    void Unlock(bool round);
    bool isLocked() const { return locked; }

private:
    void onCreate() override;

    Ref<MovementController> moveController;  // optional
    bool locked = false;
};

}  // namespace qm
