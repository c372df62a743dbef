#pragma once

#include <optional>

#include "economy/wallet/reward_data.h"
#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"
#include "world/sounds/animation_sound_serialized.h"

namespace qm {

class StuffInitializer;

/// Hands out an accessory in a level, when it is touched or told to.
class AddCustomStuff : public Component {
public:
    static void describe(Type<AddCustomStuff>& type);

    void addStuff();

private:
    void onTriggerEnter(Collider& other) override;

    void putOn();
    void unlock();

    RewardData rewardToGive;
    bool isInstant = true;  // the dog wears it at once
    bool isUnlocking = true;
    bool isSelecting = false;  // the dog still wears it in the next level
    Ref<StuffInitializer> stuffInitializer;
    bool useTrigger = false;
    bool destroyOnCollision = false;
    LayerMask triggerMask;
    bool playSound = false;
    std::optional<AnimationSoundSerialized> sound;
};

}  // namespace qm
