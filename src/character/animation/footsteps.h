#pragma once

#include "platform/scene/component.h"

namespace qm {

class AudioSource;

/// Sounds a step whenever a walk clip's event asks for one.
class Footsteps : public Component {
public:
    enum class GroundType { Floor, Grass, Ground };

    static void describe(Type<Footsteps>& type);

    void playFootstepSound();

    GroundType groundType = GroundType::Floor;

private:
    void onStart() override;

    bool useAudioSource = false;
    float volume = 1;
    Ref<AudioSource> audioSource_;  // by default this object's own
};

}  // namespace qm
