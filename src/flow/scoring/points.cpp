/*
 * Watches a prop from its first contact and scores it once it has moved far enough. Contacts start
 * a repeating distance check, which ends in `sendPointsInfo()`; that multiplies the points and
 * hands them to the combo above the prop, or else to `PointController`. Sounds run beside this on
 * their own timer and go on after the prop has scored.
 */
#include "flow/scoring/points.h"

#include "flow/game_state.h"
#include "flow/scoring/combo.h"
#include "flow/scoring/point_controller.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/physics/collision.h"
#include "platform/scene/type.h"
#include "platform/widgets/localization.h"

namespace qm {
namespace {

constexpr double CHECK_PERIOD = 0.5;

}  // namespace

void Points::describe(Type<Points>& type) {
    type.field("PointsForMess", &Points::PointsForMess)
        .field("soundOnCollision", &Points::soundOnCollision)
        .field("displayName", &Points::displayName)
        .field("color", &Points::color)
        .field("messDistance", &Points::messDistance)
        .field("timeBetweenSounds", &Points::timeBetweenSounds)
        .field("maxVolumeSpeed", &Points::maxVolumeSpeed)
        .field("displayGrandparent", &Points::displayGrandparent)
        .method("sendPointsInfo", &Points::sendPointsInfo)
        .method("refreshParent", &Points::refreshParent);
}

void Points::onCreate() {
    refreshParent();
    // Dated back so that a prop whose `timeBetweenSounds` is under two seconds can sound at its
    // first contact.
    lastSoundTime = Time::now() - 2;
    startPosition = object().position();
    startRotation = object().rotation();
    if (displayName.empty()) displayName = object().name();
    // A prop that is spawned may be given its parent only afterwards.
    invoke(&Points::refreshParent, rng().value() + 0.1);
}

// The parent's combo wins over the grandparent's. Without a parent the combo found earlier is
// kept; with a parent but no combo on either level it is cleared.
void Points::refreshParent() {
    const Ref<Object> parent = object().parent();
    if (!parent) return;
    combo = parent->get<Combo>();
    if (!combo && parent->parent()) combo = parent->parent()->get<Combo>();
}

void Points::onCollisionEnter(const Collision& collision) {
    // Contacts made while the scene is still being set up neither score nor sound.
    if (!GameState::Instance()->initializedScene) return;
    if (!addedPoints) StartCheck();
    tryToPlaySound(strengthOf(collision));
}

void Points::onCollisionExit(const Collision&) {
    if (GameState::Instance()->initializedScene && !addedPoints) StartCheck();
}

void Points::StartCheck() {
    // Checks stack on purpose: each contact brings a prompt one, which keeps a falling row within a combo's window.
    invokeRepeating(&Points::checkMess, rng().range(0.0f, 0.1f), CHECK_PERIOD);
}

void Points::restartCheckMess() {
    // Drops the pending checks first, so that one fresh series replaces them.
    cancelInvoke(&Points::checkMess);
    StartCheck();
}

void Points::checkMess() {
    const Vec3 moved = object().position() - startPosition;
    // Compares squares, which spares a root. With a distance of 0.1, a move of 0.08 by 0.05 gives
    // 0.0089, not above 0.01, so the checks go on.
    if (glm::dot(moved, moved) <= messDistance * messDistance) return;
    sendPointsInfo();
    cancelInvoke(&Points::checkMess);
}

void Points::correctStartPosition() {
    startPosition = object().position();
}

void Points::sendPointsInfo() {
    // The flag is set before the points go out, so a call that comes back here while they are
    // handed on can't score twice.
    if (std::exchange(addedPoints, true)) return;
    if (displayName.empty()) displayName = object().name();
    // Multiplied here because `Combo::objectHit()` expects it; the other path passes true so that
    // it isn't done again.
    const int award = PointController::Instance()->multiplied(PointsForMess);
    if (combo) {
        combo->objectHit(award, localize(displayName), color);
    } else {
        PointController::Instance()->addPoints(award, localize(displayName), color, true);
    }
}

float Points::strengthOf(const Collision& collision) const {
    // Grows with the square of the speed: at a `maxVolumeSpeed` of 5, a speed of 2 gives 4 / 5 =
    // 0.8.
    return std::min(glm::dot(collision.relativeVelocity, collision.relativeVelocity) / maxVolumeSpeed, 1.0f);
}

void Points::tryToPlaySound(float vol) {
    if (Time::now() > lastSoundTime + timeBetweenSounds) playSound(vol);
}

// Ignores the interval but restarts it, so a later `tryToPlaySound()` has to wait.
void Points::playSound(float vol) {
    lastSoundTime = Time::now();
    playGroup(enumName(soundOnCollision), vol);
}

void Points::playSoundVelocity(float velo) {
    playSound(clamp01(velo / maxVolumeSpeed));
}

void Points::playGroup(std::string_view group, float vol) const {
    audio().playCapped(audio().pick(group), soundCappedID, object().position(), audio().effectsVolume() * clamp01(vol));
}

}  // namespace qm
