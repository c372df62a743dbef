#pragma once

#include "world/sounds/animation_sound_serialized.h"

namespace qm {

class ActivateNpcsAndRigidbodies;
class Animation;
class ChangeStateParams;
class Combo;
class FollowPoint;
class ParticleController;
class Particles;

/// The cooking pot. Each of three bottles tints its steam; the last sets it on fire and completes its combo.
class PotInteractionController : public Component {
public:
    /// The share of their size that the flames lose in each step of being put out.
    static constexpr float EMITTER_ENERGY_DECREASE_RATE = 0.005f;
    static constexpr double EMITTER_INVOKE_REPEAT_RATE = 0.025;

    static void describe(Type<PotInteractionController>& type);

    // These send a bottle on its way into the pot.
    void redBottleInteraction() { tipOver(redBottle, redBottleAnimation); }
    void greenBottleInteraction() { tipOver(greenBottle, greenBottleAnimation); }
    void blueBottleInteraction() { tipOver(blueBottle, blueBottleAnimation); }
    void setNewFollowPoint(Ref<Object> point);

    // These are for when it lands.
    void changeSteamColorRed() { addBottle(redBottleInteractionCompleted); }
    void changeSteamColorGreen() { addBottle(greenBottleInteractionCompleted); }
    void changeSteamColorBlue() { addBottle(blueBottleInteractionCompleted); }

    /// After a second the fire begins to die down.
    void putOutFire();
    void activateMadChefs();
    void playSoundHitBottled(Vec3 position);
    void playSoundCrashBottle(Vec3 position);
    /// For developers: as if all three bottles had landed.
    void test();

private:
    void onCreate() override;
    void tipOver(Ref<Object> bottle, Ref<Animation> animation);
    void addBottle(bool& completed);
    void putOutFireInvoke();

    Ref<ParticleController> fireParticle;
    Ref<ParticleController> steamParticle;
    Ref<Particles> steamParticleSystem;
    std::vector<Ref<Particles>> fireParticleEmmiter;
    Ref<Object> redBottle, greenBottle, blueBottle;
    Ref<FollowPoint> followPoint;
    Ref<Animation> redBottleAnimation, greenBottleAnimation, blueBottleAnimation;
    Ref<ActivateNpcsAndRigidbodies> asianChefTween, asianChefStateMad, chefStateMad;
    Ref<ChangeStateParams> asianChefParams;
    AnimationSoundSerialized hitBottleSound;
    AnimationSoundSerialized crashBottleSound;

    Ref<Combo> wholeInteractionCombo;
    bool redBottleInteractionCompleted = false;
    bool greenBottleInteractionCompleted = false;
    bool blueBottleInteractionCompleted = false;
    double emitterSizeDecreaseStartTime = 0;
};

/// Passes the sounds that a bottle's clip calls for on to the pot.
class CallPotInteractionController : public Component {
public:
    static void describe(Type<CallPotInteractionController>& type);

    void playSoundHitBottle() { potInteractionController->playSoundHitBottled(object().position()); }
    void playSoundCrashBottle() { potInteractionController->playSoundCrashBottle(object().position()); }

private:
    Ref<PotInteractionController> potInteractionController;
};

}  // namespace qm
