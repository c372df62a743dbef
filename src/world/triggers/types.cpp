/*
 * Adds the trigger components to the type registry in one call.
 */
#include "world/triggers/types.h"

#include "platform/scene/type.h"
#include "world/triggers/call_object_methods.h"
#include "world/triggers/custom_collision.h"
#include "world/triggers/custom_destroy.h"
#include "world/triggers/custom_disappear.h"
#include "world/triggers/custom_trigger.h"
#include "world/triggers/toggle_trigger.h"

namespace qm {

// Only components are listed; `EventReceiverData` and `ReceiverData` are records held inside them.
void registerTriggerTypes(TypeRegistry& types) {
    types.add<CallObjectMethods, CustomCollision, CustomDestroy, CustomDisappear, CustomTrigger, ToggleTrigger>();
}

}  // namespace qm
