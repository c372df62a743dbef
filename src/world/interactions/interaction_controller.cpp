#include "world/interactions/interaction_controller.h"

#include "platform/scene/singleton.h"

namespace qm {

// TODO(world): only what a level calls is defined, and does nothing yet.
void InteractionController::describe(Type<InteractionController>& type) {}

Ref<InteractionController> InteractionController::Instance() {
    return findSingleton<InteractionController>();
}

void InteractionController::setPlayer(Ref<Object> playerObject) {}
void InteractionController::startActiveInteraction() {}
void InteractionController::stopActiveInteraction() {}

}  // namespace qm
