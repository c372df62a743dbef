#pragma once

#include <vector>

#include "platform/audio/sound.h"
#include "platform/physics/layer_mask.h"
#include "platform/render/atmosphere.h"
#include "platform/scene/component.h"

namespace qm {

class AudioSource;
class Body;
class MovementController;
class Particles;

/// Water, whose surface is at its object's height. It splashes and lifts the dog, and while the camera is below the
/// surface the fog closes in and all sounds drop in pitch.
class UnderWaterFog : public Component {
public:
    static void describe(Type<UnderWaterFog>& type);

    // These two switch only when the camera was on the other side.
    void cameraAboveWater();
    void cameraUnderWater();
    void cameraSwitchToAboveWater();
    void cameraSwitchToUnderWater();
    /// Expected in every frame that the dog is in the water.
    void playerUnderWater();
    void playerAboveWater();

private:
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void watchCamera();
    void watchPlayer();
    void splash();
    void lift();
    void showSwimming() const;
    void bendSounds(float pitch, float musicVolume);
    void play(const Sound& sound) const;

    Ref<Object> CameraTransform;  // by default the camera in use
    Ref<MovementController> mc;
    bool requireCollider = false;  // its trigger says where the water is; otherwise it is all below the surface
    LayerMask playerLayer;

    float WaterForce = 30;            // it takes about 500 to carry the dog's weight
    float drag = 0;                   // the share of its rising or sinking speed that the dog loses per second
    bool makePlayerGrounded = false;  // so that it can jump out

    Sound splashClip;
    Ref<Particles> emitter;
    std::vector<Sound> underWaterClips;
    float minTimeBetweenSounds = 1;
    Ref<AudioSource> DJAudioSource;

    Color UnderwaterFogColor;
    float UnderwaterFogDistanceStart = 0;
    float UnderwaterFogDistanceEnd = 0;
    float UnderwaterFogDensity = 0;

    Fog normalFog;
    Ref<Body> playerRigidbody;
    double lastSoundTime = -1;
    bool isUnderWater = false;
    bool isCameraUnderWater = false;
    bool playerInside = false;
};

}  // namespace qm
