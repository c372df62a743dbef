/*
 * Sets all listed colliders to one state rather than flipping each, so repeating a message changes
 * nothing more.
 */
#include "world/triggers/toggle_trigger.h"

#include "platform/physics/collider.h"
#include "platform/scene/type.h"

namespace qm {

void ToggleTrigger::describe(Type<ToggleTrigger>& type) {
    type.field("collidersToToggle", &ToggleTrigger::collidersToToggle)
        .method("triggerOn", &ToggleTrigger::triggerOn)
        .method("triggerOff", &ToggleTrigger::triggerOff);
}

void ToggleTrigger::switchAll(bool on) {
    for (const Ref<Collider>& collider : collidersToToggle) {
        // Entries left unset are passed over.
        if (collider) collider->setEnabled(on);
    }
}

}  // namespace qm
