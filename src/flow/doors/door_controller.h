#pragma once

#include <optional>

#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"
#include "state/level_params.h"

namespace qm {

class Doors;
class GameGUIController;
struct LevelData;
struct LevelUnlockRequirments;

/// Decides what a door offers when the dog walks into it: its button, the locked-level popup, or nothing.
class DoorController : public Component {
public:
    static void describe(Type<DoorController>& type);

    void doorsEntered(Doors& doors);
    void doorsExit(Doors& doors);
    /// Shows the popup for the active door and pauses; does neither for a level that no reward unlocks.
    void showUnlockPopup(LevelParams level);
    /// A door whose locked level brings up the popup as the dog walks in: its art is read ahead.
    void popupMayShow(const Doors& doors) const;
    /// A door whose button may come up as the dog walks in: its art is read ahead.
    void buttonMayShow() const;
    bool findUnlockRequirements(LevelParams levelToUnlock, LevelUnlockRequirments& unlockRequirements) const;
    /// Blocks the doors to every part of one level, or lifts that block.
    void enableDoors(bool enable, std::optional<LevelParams> level) { levelToDisable = enable ? std::nullopt : level; }
    void setMapDoorsEnabled(bool enabled) { mapDoorsEnabled = enabled; }

    /// The level behind the active door, or null.
    const LevelData* GoToLevelData() const { return goToLevelData; }
    // What the active door has offered. A blocked one offers nothing.
    bool PopupWasDisplayed() const { return popupWasDisplayed; }
    void setPopupWasDisplayed(bool displayed) { popupWasDisplayed = displayed; }
    bool ButtonWasDisplayed() const { return buttonWasDisplayed; }
    void setButtonWasDisplayed(bool displayed) { buttonWasDisplayed = displayed; }

    /// The door that the dog stands in.
    Ref<Doors> activeDoors;
    LayerMask playerLayer;

private:
    bool isBlocked(const LevelParams& level) const;

    Ref<GameGUIController> guiController;
    const LevelData* goToLevelData = nullptr;  // in the catalogue, which outlives every level
    bool popupWasDisplayed = false;
    bool buttonWasDisplayed = false;
    bool mapDoorsEnabled = false;
    std::optional<LevelParams> levelToDisable;
};

}  // namespace qm
