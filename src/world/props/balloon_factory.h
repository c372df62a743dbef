#pragma once

#include "platform/animation/clip.h"
#include "platform/scene/component.h"
#include "platform/scene/prefab.h"
#include "world/sounds/animation_sound_serialized.h"

namespace qm {

/// A pump that blows up a balloon on each message, and lets it drift off.
class BalloonFactory : public Component {
public:
    static constexpr int SPAWN_CAP = 10;
    static constexpr float FORCE_MULTIPLIER = 0.5f;

    static void describe(Type<BalloonFactory>& type);

    void spawnBalloon();
    void playBalloonSound();

private:
    Routine reenableCollider(float delay);
    Routine playPumpAnimation(Ref<Object> balloon, float delay);
    Routine addBalloonForce(Ref<Object> balloon, float delay);

    Prefab BalloonPrefab;
    Ref<Object> spawnPosition;
    ClipPtr pumpAnimation;  // grows the balloon
    bool playSound = true;
    AnimationSoundSerialized sound;
    Ref<Collider> triggerCollider;  // off while a balloon is on the nozzle
    int spawnedQuota = 0;
};

}  // namespace qm
