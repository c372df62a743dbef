#pragma once

#include <optional>

#include "flow/levels/level_params.h"
#include "platform/scene/component.h"

namespace qm {

class Doors;
struct LevelData;

/// Decides what a door offers when the dog walks into it.
class DoorController : public Component {
public:
    // TODO(flow): only what the level calls is declared, and does nothing yet.
    void showUnlockPopup(LevelParams level) {}
    void enableDoors(bool enable, std::optional<LevelParams> level) {}
    void setMapDoorsEnabled(bool enabled) {}

    /// The level behind the active door, or null.
    const LevelData* GoToLevelData() const { return nullptr; }
    bool PopupWasDisplayed() const { return false; }
    bool ButtonWasDisplayed() const { return false; }

    Ref<Doors> activeDoors;
};

}  // namespace qm
