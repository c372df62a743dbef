#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace qm {

class Light;

/// Sets a level's scene up for day or, when the active level's number is 1000 or more, for night.
class GameModeController : public Component {
public:
    static void describe(Type<GameModeController>& type);
    /// Empty outside levels.
    static Ref<GameModeController> Instance();
    static void setActiveDoors(const std::vector<Ref<Object>>& doorsList, bool active);

    bool isNightMode() const { return nightMode; }
    void setNightMode();
    void setDayMode();
    /// Repeats at night until there is a dog.
    void attachTorchToPlayer();

    bool nightMode = false;

private:
    void onEnable() override;

    // Both are inactive in the scene: one is activated and the other destroyed.
    Ref<Object> qualityController;
    Ref<Object> qualityControllerNight;
    Ref<Light> mainLight;
    // Authored as they are by day.
    std::vector<Ref<Object>> dayObjects;
    std::vector<Ref<Object>> nightObjects;
    std::vector<Ref<Object>> dayDoors;
    std::vector<Ref<Object>> nightDoors;
    bool torchEnabled = true;
    float torchHeight = 0.8f;
};

}  // namespace qm
