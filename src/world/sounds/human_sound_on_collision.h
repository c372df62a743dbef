#pragma once

#include "platform/physics/layer_mask.h"
#include "platform/scene/component.h"
#include "world/sounds/animation_sound_serialized.h"

namespace qm {

/// Makes a person cry out when something bumps into them.
class HumanSoundOnCollision : public Component {
public:
    static void describe(Type<HumanSoundOnCollision>& type);

private:
    void onCollisionEnter(const Collision& collision) override;

    std::vector<Sound> audioClips;
    AnimationSoundSerialized soundSerialized;  // for when there are no clips
    float minTimeBetweenSounds = 1;
    LayerMask soundLayer;
    double lastSoundTime = -1;
};

}  // namespace qm
