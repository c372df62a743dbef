/*
 * Runs a body of water. Once the player's body has been found, each frame checks the camera and
 * then the player against the water. The camera's side decides the fog, the pitch and the music's
 * volume; the player's decides the splash, the lift and the swimming animation. Both sides are
 * kept as flags, so that one-off effects happen on a crossing, while the lift and the random clips
 * go on for as long as the player is under. The trigger callbacks merely record whether the player
 * is inside.
 */
#include "world/ambience/under_water_fog.h"

#include "character/animation/animation_manager.h"
#include "character/movement/move_state.h"
#include "character/movement/movement_controller.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/particles.h"
#include "platform/scene/type.h"
#include "world/sounds/game_sounds.h"

namespace qm {
namespace {

constexpr float SUBMERGED_PITCH = 0.85f;
constexpr float SUBMERGED_MUSIC_VOLUME = 0.35f;
/// A dog that bobs no higher than this is still in the water.
constexpr float BOBBING_HEIGHT = 0.5f;

}  // namespace

void UnderWaterFog::describe(Type<UnderWaterFog>& type) {
    type.field("CameraTransform", &UnderWaterFog::CameraTransform)
        .field("mc", &UnderWaterFog::mc)
        .field("WaterForce", &UnderWaterFog::WaterForce)
        .field("drag", &UnderWaterFog::drag)
        .field("makePlayerGrounded", &UnderWaterFog::makePlayerGrounded)
        .field("splashClip", &UnderWaterFog::splashClip)
        .field("emitter", &UnderWaterFog::emitter)
        .field("DJAudioSource", &UnderWaterFog::DJAudioSource)
        .field("underWaterClips", &UnderWaterFog::underWaterClips)
        .field("minTimeBetweenSounds", &UnderWaterFog::minTimeBetweenSounds)
        .field("UnderwaterFogColor", &UnderWaterFog::UnderwaterFogColor)
        .field("UnderwaterFogDistanceStart", &UnderWaterFog::UnderwaterFogDistanceStart)
        .field("UnderwaterFogDistanceEnd", &UnderWaterFog::UnderwaterFogDistanceEnd)
        .field("UnderwaterFogDensity", &UnderWaterFog::UnderwaterFogDensity)
        .field("playerLayer", &UnderWaterFog::playerLayer)
        .field("requireCollider", &UnderWaterFog::requireCollider);
}

void UnderWaterFog::onStart() {
    // Surfacing puts back this copy, taken once at the start, and not the fog that was there just
    // before the dive.
    normalFog = graphics().atmosphere.fog;
}

// The pitch outlives the scene.
void UnderWaterFog::onDestroy() {
    if (isCameraUnderWater) bendSounds(1, 1);
}

void UnderWaterFog::onTriggerEnter(Collider& other) {
    if (playerLayer.contains(other.object().layer())) playerInside = true;
}

void UnderWaterFog::onTriggerExit(Collider& other) {
    if (playerLayer.contains(other.object().layer())) playerInside = false;
}

void UnderWaterFog::onFrame() {
    // The player may not exist yet when the water starts, so the lookup is repeated until it
    // yields a body. Until then the camera is not watched either.
    if (!playerRigidbody && mc && mc->playerObject) playerRigidbody = mc->playerObject->get<Body>();
    if (!playerRigidbody) return;
    watchCamera();
    watchPlayer();
}

void UnderWaterFog::watchCamera() {
    Ref<Object> eye = CameraTransform;
    if (const Ref<Camera> camera = eye ? nullptr : Camera::main()) eye = camera->object();
    if (!eye) return;
    // An eye exactly at the surface counts as above it. Where the collider is required, the camera
    // can be under water only while the player is inside the trigger, however low the eye is.
    if ((requireCollider && !playerInside) || eye->position().y >= object().position().y) {
        cameraAboveWater();
    } else {
        cameraUnderWater();
    }
}

void UnderWaterFog::watchPlayer() {
    const float height = playerRigidbody->object().position().y - object().position().y;
    // Without a required collider, a dog 0.3 above the surface meets neither condition and keeps
    // its state, so bobbing causes no new splash; it leaves the water above 0.5. With one, the
    // trigger alone decides and the height is ignored.
    if (requireCollider ? playerInside : height < 0) {
        playerUnderWater();
    } else if (requireCollider || height > BOBBING_HEIGHT) {
        playerAboveWater();
    }
}

void UnderWaterFog::playerUnderWater() {
    if (!isUnderWater) splash();
    if (MoveState::Instance()->currentMoveState != MoveState::moveState::Climb) lift();
    // The last time starts at -1, so with a gap of 1 the first clip can play as soon as the clock
    // has passed 0.
    if (Time::now() <= lastSoundTime + minTimeBetweenSounds) return;
    lastSoundTime = Time::now();
    if (!underWaterClips.empty()) play(underWaterClips[rng().range(0, static_cast<int>(underWaterClips.size()))]);
}

void UnderWaterFog::splash() {
    if (emitter) {
        emitter->object().setPosition(playerRigidbody->object().position());
        emitter->play();
    }
    play(splashClip);
    // Set before the call below, which passes this flag on to the animation. It also keeps the
    // next frame from splashing again.
    isUnderWater = true;
    showSwimming();
    if (!makePlayerGrounded) return;
    MoveState::Instance()->isGrounded = true;
    mc->tryToCheckEndJump();  // no contact will tell the dog that it has landed
}

// The forces of a step's frames add up, so each is weighted by its frame's length.
void UnderWaterFog::lift() {
    // Frames that fill a physics step s change the speed by about WaterForce * s * s - drag *
    // speed * s, so dividing by the step here leaves drag as a share per second. A sinking dog has
    // a negative speed, which turns the braking into extra lift.
    const float braking = drag * playerRigidbody->velocity().y / Time::PHYSICS_STEP;
    playerRigidbody->addForce(UP * (WaterForce - braking) * playerRigidbody->mass() * Time::delta());
}

void UnderWaterFog::playerAboveWater() {
    // Clears the flag and goes on only if it was set, so the steps below run once for each time
    // the dog leaves the water.
    if (!std::exchange(isUnderWater, false)) return;
    showSwimming();
    if (emitter) emitter->stop();
    if (makePlayerGrounded) MoveState::Instance()->isGrounded = false;
}

void UnderWaterFog::showSwimming() const {
    if (const auto animation = playerRigidbody->sibling<AnimationManager>()) animation->setSwimming(isUnderWater);
}

void UnderWaterFog::cameraAboveWater() {
    if (isCameraUnderWater) cameraSwitchToAboveWater();
}

void UnderWaterFog::cameraUnderWater() {
    if (!isCameraUnderWater) cameraSwitchToUnderWater();
}

void UnderWaterFog::cameraSwitchToUnderWater() {
    isCameraUnderWater = true;
    graphics().atmosphere.fog = {.enabled = true,
                                 .color = UnderwaterFogColor,
                                 .start = UnderwaterFogDistanceStart,
                                 .end = UnderwaterFogDistanceEnd,
                                 .density = UnderwaterFogDensity};
    // The camera is watched before the player, so a splash in this same frame still starts the
    // emitter again.
    if (emitter) emitter->stop();
    bendSounds(SUBMERGED_PITCH, SUBMERGED_MUSIC_VOLUME);
}

void UnderWaterFog::cameraSwitchToAboveWater() {
    isCameraUnderWater = false;
    graphics().atmosphere.fog = normalFog;
    bendSounds(1, 1);
}

// These are absolute values, not factors: surfacing passes 1 and 1 whatever the music source had
// before.
void UnderWaterFog::bendSounds(float pitch, float musicVolume) {
    audio().setGlobalPitch(pitch);
    if (!DJAudioSource) return;
    DJAudioSource->pitch = pitch;
    DJAudioSource->volume = musicVolume;
}

void UnderWaterFog::play(const Sound& sound) const {
    // The sound comes from the water object's position, not from the player's.
    audio().playCapped(sound, GAMESounds::CAPPED_ID, object().position());
}

}  // namespace qm
