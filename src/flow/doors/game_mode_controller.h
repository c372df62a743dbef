#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace qm {

class Light;

// Markers that put their object on a list of the scene's `GameModeController`, so that a prefab can do that for itself.
// One that has `Doors` counts as a door. An object of the night is authored inactive.
class DayOnly : public Component {};
class NightOnly : public Component {};

/// Sets a level's scene up for day or for night, by the number of the active level.
class GameModeController : public Component {
public:
    using Objects = std::vector<Ref<Object>>;

    static void describe(Type<GameModeController>& type);
    static Ref<GameModeController> Instance();

    bool isNightMode() const { return nightMode; }
    void setNightMode();
    /// Leaves the objects of the day and of the night as they were authored.
    void setDayMode();
    /// Repeats until there is a dog.
    void attachTorchToPlayer();
    static void setActiveDoors(const Objects& doorsList, bool active);

    bool nightMode = false;

private:
    void onCreate() override;
    void onEnable() override;

    Ref<Object> qualityController;
    Ref<Object> qualityControllerNight;
    Ref<Light> mainLight;
    Ref<Object> player;
    Objects dayObjects, nightObjects;
    Objects dayDoors, nightDoors;
    bool torchEnabled = true;
    float torchHeight = 0.8f;
};

}  // namespace qm
