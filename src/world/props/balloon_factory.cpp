/*
 * Makes a tiny balloon, inflates it with an animation clip and finally nudges it away. One message
 * to spawnBalloon creates the balloon and starts up to three routines, which run side by side and
 * are kept in step only by the delays they are given. Each routine checks its objects again after
 * its wait, since they may be gone by then.
 */
#include "world/props/balloon_factory.h"

#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/asset_codecs.h"
#include "platform/scene/type.h"
#include "world/sounds/character_sounds.h"

namespace qm {
namespace {

constexpr float EMPTY_SCALE = 0.003f;
constexpr float PUMP_DELAY = 1.25f;
constexpr const char* PUMP_CLIP = "pump";

}  // namespace

void BalloonFactory::describe(Type<BalloonFactory>& type) {
    type.field("BalloonPrefab", &BalloonFactory::BalloonPrefab)
        .field("spawnPosition", &BalloonFactory::spawnPosition)
        .field("pumpAnimation", &BalloonFactory::pumpAnimation)
        .field("playSound", &BalloonFactory::playSound)
        .field("sound", &BalloonFactory::sound)
        .field("triggerCollider", &BalloonFactory::triggerCollider)
        .method("spawnBalloon", &BalloonFactory::spawnBalloon)
        .method("playBalloonSound", &BalloonFactory::playBalloonSound);
}

void BalloonFactory::spawnBalloon() {
    // The count only rises, so after ten balloons a further message does nothing and makes no
    // sound.
    if (spawnedQuota >= SPAWN_CAP) return;
    ++spawnedQuota;
    const Ref<Object> balloon = instantiate(BalloonPrefab, spawnPosition->position(), NO_ROTATION, object());
    balloon->setLocalScale(Vec3(EMPTY_SCALE));
    if (playSound) playBalloonSound();

    // The clip starts after PUMP_DELAY, so the balloon is full one clip length later. With a clip
    // of 2 s that is 1.25 + 2 = 3.25 s; without a clip it is 1.25 s.
    const float untilFull = PUMP_DELAY + (pumpAnimation ? pumpAnimation->length : 0);
    if (triggerCollider) {
        triggerCollider->setEnabled(false);
        startRoutine(reenableCollider(untilFull));
    }
    startRoutine(playPumpAnimation(balloon, PUMP_DELAY));
    startRoutine(addBalloonForce(balloon, untilFull));
}

void BalloonFactory::playBalloonSound() {
    // A source on the pump itself is preferred; without one the sound plays at the pump's
    // position.
    if (const Ref<AudioSource> audioSource = sibling<AudioSource>()) {
        CharacterSounds::playCustomSound(sound, *audioSource);
    } else {
        CharacterSounds::playCustomSound(sound, object().position());
    }
}

Routine BalloonFactory::reenableCollider(float delay) {
    co_await seconds(delay);
    if (triggerCollider) triggerCollider->setEnabled(true);
}

Routine BalloonFactory::playPumpAnimation(Ref<Object> balloon, float delay) {
    co_await seconds(delay);
    if (!balloon || !pumpAnimation) co_return;
    // The balloon prefab need not bring an Animation, as one is added when it has none.
    const Ref<Animation> player = balloon->getOrAdd<Animation>();
    player->addClip(pumpAnimation, PUMP_CLIP);
    player->play(PUMP_CLIP);
}

Routine BalloonFactory::addBalloonForce(Ref<Object> balloon, float delay) {
    co_await seconds(delay);
    // The body may sit on the balloon or on one of its children.
    const Ref<Body> body = balloon ? balloon->getInChildren<Body>() : nullptr;
    if (!body) co_return;
    // Sideways drift outweighs the vertical one: after the multiplier of 0.5, x and z lie within
    // 0.25 either way and y within 0.05.
    const Vec3 drift{rng().range(-0.5f, 0.5f), rng().range(-0.1f, 0.1f), rng().range(-0.5f, 0.5f)};
    body->addForce(drift * FORCE_MULTIPLIER);
}

}  // namespace qm
