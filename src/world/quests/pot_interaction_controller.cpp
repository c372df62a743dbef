/*
 * Drives the pot puzzle from scripted calls. An interaction tips a bottle and turns the follow
 * point to it; a later call marks that bottle as landed and mixes the steam colour. The three
 * completion flags are the shared state, and the third one set swaps steam for fire and completes
 * the combo. Putting out the fire is a separate repeating step that shrinks the flames before
 * stopping them.
 */
#include "world/quests/pot_interaction_controller.h"

#include "character/camera/follow_point.h"
#include "flow/scoring/combo.h"
#include "platform/animation/animation.h"
#include "platform/render/particles.h"
#include "platform/scene/type.h"
#include "world/npc/scripting/activate_npcs_and_rigidbodies.h"
#include "world/npc/scripting/change_state_params.h"
#include "world/quests/particle_controller.h"
#include "world/sounds/character_sounds.h"

namespace qm {

namespace {

constexpr double TIME_TO_DIE_DOWN = 1;
// Counted from the call to `putOutFire`, not from the first shrinking step, so the flames shrink
// for about 6 of these 7 seconds.
constexpr double TIME_TO_GO_OUT = 7;

}  // namespace

void PotInteractionController::describe(Type<PotInteractionController>& type) {
    type.field("fireParticle", &PotInteractionController::fireParticle)
        .field("steamParticle", &PotInteractionController::steamParticle)
        .field("steamParticleSystem", &PotInteractionController::steamParticleSystem)
        .field("fireParticleEmmiter", &PotInteractionController::fireParticleEmmiter)
        .field("redBottle", &PotInteractionController::redBottle)
        .field("greenBottle", &PotInteractionController::greenBottle)
        .field("blueBottle", &PotInteractionController::blueBottle)
        .field("followPoint", &PotInteractionController::followPoint)
        .field("redBottleAnimation", &PotInteractionController::redBottleAnimation)
        .field("greenBottleAnimation", &PotInteractionController::greenBottleAnimation)
        .field("blueBottleAnimation", &PotInteractionController::blueBottleAnimation)
        .field("asianChefTween", &PotInteractionController::asianChefTween)
        .field("asianChefStateMad", &PotInteractionController::asianChefStateMad)
        .field("chefStateMad", &PotInteractionController::chefStateMad)
        .field("asianChefParams", &PotInteractionController::asianChefParams)
        .field("hitBottleSound", &PotInteractionController::hitBottleSound)
        .field("crashBottleSound", &PotInteractionController::crashBottleSound)
        .method("redBottleInteraction", &PotInteractionController::redBottleInteraction)
        .method("greenBottleInteraction", &PotInteractionController::greenBottleInteraction)
        .method("blueBottleInteraction", &PotInteractionController::blueBottleInteraction)
        .method("setNewFollowPoint", &PotInteractionController::setNewFollowPoint)
        .method("changeSteamColorRed", &PotInteractionController::changeSteamColorRed)
        .method("changeSteamColorGreen", &PotInteractionController::changeSteamColorGreen)
        .method("changeSteamColorBlue", &PotInteractionController::changeSteamColorBlue)
        .method("putOutFire", &PotInteractionController::putOutFire)
        .method("activateMadChefs", &PotInteractionController::activateMadChefs)
        .method("test", &PotInteractionController::test);
}

void PotInteractionController::onCreate() {
    // The combo is looked up on this same object and may be absent; `addBottle` checks for that.
    wholeInteractionCombo = sibling<Combo>();
}

void PotInteractionController::tipOver(Ref<Object> bottle, Ref<Animation> animation) {
    setNewFollowPoint(bottle);
    animation->playDefault();
}

void PotInteractionController::setNewFollowPoint(Ref<Object> point) {
    // Without a follow point the bottle still tips over; only the change of target is skipped.
    if (followPoint) followPoint->target = point;
}

// Takes the flag of one bottle by reference, so the three colour methods share this code. A bottle
// that lands twice changes nothing the second time, and the finale cannot run again.
void PotInteractionController::addBottle(bool& completed) {
    if (completed) return;
    // The flag must be set before the sum is taken: it makes `bottles` at least 1, so the
    // divisions below never divide by zero.
    completed = true;
    const Vec3 sum(redBottleInteractionCompleted, greenBottleInteractionCompleted, blueBottleInteractionCompleted);
    const float bottles = sum.r + sum.g + sum.b;
    // Each landed bottle has an equal share of the colour. Red alone gives (1, 0, 0), red and
    // green give (0.5, 0.5, 0), and all three give a grey of one third each.
    steamParticleSystem->colors = {Color{sum.r / bottles, sum.g / bottles, sum.b / bottles}};
    if (bottles < 3) return;

    steamParticle->stopParticleEffect();
    fireParticle->playParticleEffect();
    if (asianChefTween) asianChefTween->proceedChangeAll();
    if (wholeInteractionCombo) wholeInteractionCombo->completeCombo();
}

// Goes through the same flags as real landings, so bottles that are already in are skipped.
void PotInteractionController::test() {
    changeSteamColorRed();
    changeSteamColorGreen();
    changeSteamColorBlue();
}

void PotInteractionController::putOutFire() {
    // The start time is kept because the repeating step measures its end against it.
    emitterSizeDecreaseStartTime = Time::sinceSceneLoad();
    invokeRepeating(&PotInteractionController::putOutFireInvoke, TIME_TO_DIE_DOWN, EMITTER_INVOKE_REPEAT_RATE);
}

void PotInteractionController::putOutFireInvoke() {
    // Each step keeps 99.5% of the size. At one step every 0.025 s, 6 seconds make about 240
    // steps, and 0.995 to the power 240 leaves roughly 30% when the effect is stopped.
    for (const Ref<Particles>& flames : fireParticleEmmiter) flames->size *= 1 - EMITTER_ENERGY_DECREASE_RATE;
    if (Time::sinceSceneLoad() < emitterSizeDecreaseStartTime + TIME_TO_GO_OUT) return;
    // Only the repeating step is cancelled, by name, so other pending calls are left alone.
    cancelInvoke(&PotInteractionController::putOutFireInvoke);
    fireParticle->stopParticleEffect();
}

// Each of the three references is optional, and those that are set act independently of the
// others.
void PotInteractionController::activateMadChefs() {
    if (asianChefParams) asianChefParams->changeStateParams();
    if (asianChefStateMad) asianChefStateMad->proceedChangeAll();
    if (chefStateMad) chefStateMad->proceedChangeAll();
}

void PotInteractionController::playSoundHitBottled(Vec3 position) {
    CharacterSounds::playCustomSound(hitBottleSound, position);
}

void PotInteractionController::playSoundCrashBottle(Vec3 position) {
    CharacterSounds::playCustomSound(crashBottleSound, position);
}

// The methods registered here pass this object's own position on, so the sound comes from where
// this component stands, not from the pot.
void CallPotInteractionController::describe(Type<CallPotInteractionController>& type) {
    type.field("potInteractionController", &CallPotInteractionController::potInteractionController)
        .method("playSoundHitBottle", &CallPotInteractionController::playSoundHitBottle)
        .method("playSoundCrashBottle", &CallPotInteractionController::playSoundCrashBottle);
}

}  // namespace qm
