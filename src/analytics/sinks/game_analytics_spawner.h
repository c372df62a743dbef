#pragma once

#include "platform/scene/component.h"
#include "platform/scene/prefab.h"

namespace qm {

/// Marks the object that stands for the game sink. It lasts for the whole run.
class GameAnalyticsService : public Component {
    void onCreate() override { object().keepAcrossScenes(); }
};

/// Brings the object of the game sink into the scene, unless it is there already.
class GameAnalyticsSpawner : public Component {
public:
    static void describe(Type<GameAnalyticsSpawner>& type);

private:
    void onCreate() override;

    Prefab service;
};

}  // namespace qm
