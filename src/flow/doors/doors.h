#pragma once

#include "platform/scene/component.h"
#include "state/level_params.h"

namespace qm {

class DoorController;

/// A trigger volume that leads to another level.
class Doors : public Component {
public:
    static void describe(Type<Doors>& type);

    /// Whether walking in while its level is locked brings up the popup, rather than only the button.
    bool wantsPopup() const { return hasBeenDisplayed ? autoDisplayNextTime : autoDisplayFirstTime; }
    void saveDisplayed();

    LevelParams levelToOpen;

private:
    void onStart() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    bool isThePlayer(const Collider& other) const;

    bool autoDisplayFirstTime = true;
    bool autoDisplayNextTime = false;
    bool saveDisplayInPrefs = true;
    bool hasBeenDisplayed = false;
    Ref<DoorController> doorController;  // the parent's when not authored
};

}  // namespace qm
