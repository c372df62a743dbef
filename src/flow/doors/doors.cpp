/*
 * Connects a trigger volume to the controller that decides what a door offers. At start the door
 * finds its controller, restores whether its popup was already seen, and asks for the art it may
 * need. From then on it forwards the player's entering and leaving to that controller.
 */
#include "flow/doors/doors.h"

#include "flow/doors/door_controller.h"
#include "flow/levels/levels.h"
#include "platform/physics/collider.h"
#include "platform/scene/type.h"
#include "state/prefs_keys.h"

namespace qm {

void Doors::describe(Type<Doors>& type) {
    type.field("levelToOpen", &Doors::levelToOpen)
        .field("autoDisplayFirstTime", &Doors::autoDisplayFirstTime)
        .field("autoDisplayNextTime", &Doors::autoDisplayNextTime)
        .field("saveDisplayInPrefs", &Doors::saveDisplayInPrefs)
        .field("doorController", &Doors::doorController);
}

void Doors::onStart() {
    if (!doorController && object().parent()) doorController = object().parent()->get<DoorController>();
    if (saveDisplayInPrefs) {
        // Looked up by the active level together with the target, and before wantsPopup is asked
        // below, since that answer depends on it. With the default settings, a door already seen
        // gives false there, so no popup art is requested.
        hasBeenDisplayed = PrefsKeys::getDoorDisplayed(Levels::Instance()->getActiveLevel(), levelToOpen, false);
    }
    if (!doorController) return;
    if (wantsPopup() && !Levels::Instance()->getLevelData(levelToOpen).levelPrefs.unlocked) {
        doorController->popupMayShow(*this);
    }
    // The popup, once seen, gives way to the button.
    doorController->buttonMayShow();
}

void Doors::saveDisplayed() {
    hasBeenDisplayed = true;
    if (saveDisplayInPrefs) PrefsKeys::setDoorDisplayed(Levels::Instance()->getActiveLevel(), levelToOpen, true);
}

bool Doors::isThePlayer(const Collider& other) const {
    // Without a controller this is false, which lets both trigger handlers use doorController
    // without a check of their own.
    return doorController && doorController->playerLayer.contains(other.object().layer());
}

void Doors::onTriggerEnter(Collider& other) {
    if (isThePlayer(other)) doorController->doorsEntered(*this);
}

void Doors::onTriggerExit(Collider& other) {
    if (isThePlayer(other)) doorController->doorsExit(*this);
}

}  // namespace qm
