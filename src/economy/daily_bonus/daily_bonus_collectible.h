#pragma once

#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"
#include "platform/scene/prefab.h"

namespace qm {

/// The present in a level, which opens the daily bonus when the dog touches it.
class DailyBonusCollectible : public Component {
public:
    static void describe(Type<DailyBonusCollectible>& type);

private:
    void onTriggerEnter(Collider& other) override;

    LayerMask playerLayer;
};

/// Puts the present down in the level that was marked for it or, when none was, in an online one.
class DailyBonusSpawner : public Component {
public:
    static void describe(Type<DailyBonusSpawner>& type);

private:
    void onStart() override;

    Prefab dailyReward;
};

}  // namespace qm
