/*
 * Sets a scene up for day or night. On creation, marked objects join the authored lists, with
 * doors kept apart from the rest; on enabling, the active level's number picks the mode. Night
 * swaps objects and doors, turns the main light off, darkens the ambient colour and keeps trying
 * to give the player a torch. Day sets only the doors and the quality controller.
 */
#include "flow/doors/game_mode_controller.h"

#include "flow/doors/doors.h"
#include "flow/levels/levels.h"
#include "platform/render/graphics.h"
#include "platform/render/light.h"
#include "platform/scene/prefab.h"
#include "platform/scene/singleton.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

constexpr int FIRST_NIGHT_NUMBER = 1000;
constexpr Color NIGHT_AMBIENT{0.15f, 0.15f, 0.15f, 1};
constexpr double TORCH_RETRY_PERIOD = 1;
constexpr float TORCH_SETBACK = 0.05f;

void setAllActive(const GameModeController::Objects& objects, bool active) {
    for (const Ref<Object>& object : objects) {
        if (object) object->setActive(active);
    }
}

template <class Marker>
void collectMarked(GameModeController::Objects& objects, GameModeController::Objects& doors) {
    // Inactive objects have to be included: those of the night are authored inactive and would
    // otherwise be missed.
    for (const Ref<Marker>& marker : Object::findAll<Marker>(Inactive::Include)) {
        (marker->template sibling<Doors>() ? doors : objects).push_back(marker->object());
    }
}

void chooseQuality(Ref<Object> wanted, Ref<Object> other) {
    // The other controller is destroyed rather than hidden, so a later change of mode cannot bring
    // it back.
    if (other) other->destroy();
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

void GameModeController::onCreate() {
    collectMarked<DayOnly>(dayObjects, dayDoors);
    collectMarked<NightOnly>(nightObjects, nightDoors);
}

void GameModeController::onEnable() {
    const Ref<Levels> levels = Levels::Instance();
    // Level 999 is still day and 1000 is the first of the night. Without a Levels instance the
    // scene falls back to day.
    if (levels && levels->getActiveLevel().number >= FIRST_NIGHT_NUMBER) {
        setNightMode();
    } else {
        setDayMode();
    }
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
    // The player may not exist yet, so the torch is attempted once per period, first after one
    // second.
    if (torchEnabled) invokeRepeating(&GameModeController::attachTorchToPlayer, TORCH_RETRY_PERIOD, TORCH_RETRY_PERIOD);
}

void GameModeController::setDayMode() {
    setActiveDoors(dayDoors, true);
    setActiveDoors(nightDoors, false);
    chooseQuality(qualityController, qualityControllerNight);
}

void GameModeController::attachTorchToPlayer() {
    player = Object::find("Player");
    // Returning without cancelling keeps the repeat alive for another try.
    if (!player) return;
    Object& torch = *instantiate(Prefab{"Torch"}, player);
    torch.setLocalPosition({0, torchHeight, -TORCH_SETBACK});
    torch.setLocalRotation(NO_ROTATION);
    // Ends the repeat once the torch is placed; otherwise each further period would add another
    // one.
    cancelInvoke();
}

void GameModeController::setActiveDoors(const Objects& doorsList, bool active) {
    setAllActive(doorsList, active);
}

}  // namespace qm
