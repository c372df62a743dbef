/*
 * Destroys the listed objects on request, passing over unset entries.
 */
#include "world/triggers/custom_destroy.h"

#include "platform/scene/type.h"

namespace qm {

void CustomDestroy::describe(Type<CustomDestroy>& type) {
    type.field("objectsToDestroy", &CustomDestroy::objectsToDestroy)
        .method("destroyObjects", &CustomDestroy::destroyObjects);
}

void CustomDestroy::destroyObjects() {
    // A list that is present but empty destroys nothing, unlike a missing one.
    if (!objectsToDestroy) return object().destroy();
    for (const Ref<Object>& listed : *objectsToDestroy) {
        if (listed) listed->destroy();
    }
}

}  // namespace qm
