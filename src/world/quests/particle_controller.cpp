/*
 * Passes one play or stop call on to a list of emitters, which is either authored or collected
 * from the object at start.
 */
#include "world/quests/particle_controller.h"

#include "platform/render/particles.h"
#include "platform/scene/type.h"

namespace qm {

void ParticleController::describe(Type<ParticleController>& type) {
    type.field("emitters", &ParticleController::emitters)
        .method("playParticleEffect", &ParticleController::playParticleEffect)
        .method("stopParticleEffect", &ParticleController::stopParticleEffect);
}

void ParticleController::onStart() {
    // An authored list is left as it is; the object's own emitters are not added to it.
    if (emitters.empty()) emitters = object().getAll<Particles>();
}

void ParticleController::playParticleEffect() {
    for (const Ref<Particles>& emitter : emitters) emitter->play();
}

void ParticleController::stopParticleEffect() {
    for (const Ref<Particles>& emitter : emitters) emitter->stop();
}

}  // namespace qm
