#include "flow/doors/game_mode_controller.h"

#include "flow/levels/levels.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/scene/singleton.h"

namespace qm {
namespace {

constexpr int FIRST_NIGHT_NUMBER = 1000;
constexpr Color NIGHT_AMBIENT{0.15f, 0.15f, 0.15f, 1};

void setAllActive(const std::vector<Ref<Object>>& objects, bool active) {
    for (const Ref<Object>& object : objects) {
        if (object) object->setActive(active);
    }
}

void chooseQuality(Ref<Object> wanted, Ref<Object> unwanted) {
    if (unwanted) unwanted->destroy();
    if (wanted) wanted->setActive(true);
}

}  // namespace

void GameModeController::describe(Type<GameModeController>& type) {
    type.field("qualityController", &GameModeController::qualityController)
        .field("qualityControllerNight", &GameModeController::qualityControllerNight)
        .field("mainLight", &GameModeController::mainLight)
        .field("dayObjects", &GameModeController::dayObjects)
        .field("nightObjects", &GameModeController::nightObjects)
        .field("dayDoors", &GameModeController::dayDoors)
        .field("nightDoors", &GameModeController::nightDoors)
        .field("torchEnabled", &GameModeController::torchEnabled)
        .field("torchHeight", &GameModeController::torchHeight);
}

Ref<GameModeController> GameModeController::Instance() {
    return findSingleton<GameModeController>();
}

void GameModeController::onEnable() {
    const Ref<Levels> levels = Levels::Instance();
    if (levels && levels->getActiveLevel().number >= FIRST_NIGHT_NUMBER) {
        setNightMode();
    } else {
        setDayMode();
    }
}

void GameModeController::setActiveDoors(const std::vector<Ref<Object>>& doorsList, bool active) {
    setAllActive(doorsList, active);
}

void GameModeController::setNightMode() {
    nightMode = true;
    chooseQuality(qualityControllerNight, qualityController);
    setAllActive(dayObjects, false);
    setAllActive(nightObjects, true);
    setActiveDoors(dayDoors, false);
    setActiveDoors(nightDoors, true);
    if (mainLight) mainLight->setEnabled(false);
    graphics().atmosphere.ambient = NIGHT_AMBIENT;
    if (torchEnabled) invokeRepeating(&GameModeController::attachTorchToPlayer, 1, 1);
}

void GameModeController::setDayMode() {
    setActiveDoors(dayDoors, true);
    setActiveDoors(nightDoors, false);
    chooseQuality(qualityController, qualityControllerNight);
}

void GameModeController::attachTorchToPlayer() {
    const Ref<Object> player = Object::find("Player");
    if (!player) return;
    const Ref<Object> torch = instantiate(Prefab{"Torch"}, player);
    torch->setLocalPosition({0, torchHeight, -0.05f});
    torch->setLocalRotation(NO_ROTATION);
    cancelInvoke();
}

}  // namespace qm
