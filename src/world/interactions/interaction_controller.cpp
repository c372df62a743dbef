#include "world/interactions/interaction_controller.h"

#include "character/movement/movement_controller.h"
#include "flow/play/gameflow_controller.h"
#include "gui/hud/game_gui_controller.h"
#include "platform/scene/singleton.h"

namespace qm {

// TODO(world): only what a level calls is defined, and does nothing yet.
void InteractionController::describe(Type<InteractionController>& type) {
    type.field("guiController", &InteractionController::guiController)
        .field("moveController", &InteractionController::moveController)
        .field("gameflow", &InteractionController::gameflow);
}

Ref<InteractionController> InteractionController::Instance() {
    return findSingleton<InteractionController>();
}

void InteractionController::setPlayer(Ref<Object> playerObject) {}
void InteractionController::startActiveInteraction() {}
void InteractionController::stopActiveInteraction() {}

}  // namespace qm
