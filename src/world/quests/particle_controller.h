#pragma once

#include "platform/scene/component.h"

namespace qm {

class Particles;

/// Starts and stops several particle effects together, or else the one on its object.
class ParticleController : public Component {
public:
    static void describe(Type<ParticleController>& type);

    void playParticleEffect();
    void stopParticleEffect();

private:
    void onStart() override;

    std::vector<Ref<Particles>> emitters;
};

}  // namespace qm
