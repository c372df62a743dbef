/*
 * Scores a prop by what hits it instead of by how far it moves. The layer of the other object
 * decides between a crash at once, a crash above a certain speed and a plain contact sound. A
 * crash goes through the base class's one-time scoring, then breaks the prop if it has a fracture,
 * then plays its sound.
 */
#include "flow/scoring/points_on_collision.h"

#include "flow/game_state.h"
#include "platform/physics/collision.h"
#include "platform/scene/type.h"
#include "world/breakables/custom_fracture.h"

namespace qm {

void PointsOnCollision::describe(Type<PointsOnCollision>& type) {
    // `SCORING_SETTINGS` refers to fields by these names and the inherited ones, so a renamed
    // field must be changed there too.
    type.inherit<Points>()
        .field("instantPointsMask", &PointsOnCollision::instantPointsMask)
        .field("conditionalPointsMask", &PointsOnCollision::conditionalPointsMask)
        .field("minVelocityToConditionalPoints", &PointsOnCollision::minVelocityToConditionalPoints)
        .field("crashSound", &PointsOnCollision::crashSound)
        .field("useDefaulSoundOnCrashIfNone", &PointsOnCollision::useDefaulSoundOnCrashIfNone)
        .method("crashObject", static_cast<void (PointsOnCollision::*)()>(&PointsOnCollision::crashObject));
}

void PointsOnCollision::onCreate() {
    Points::onCreate();
    fracture = sibling<customFracture>();
}

void PointsOnCollision::onCollisionEnter(const Collision& collision) {
    if (!GameState::Instance()->initializedScene) return;
    const float strength = strengthOf(collision);
    const int layer = collision.object.layer();
    // A prop that has scored can't crash by contact again; its later contacts only sound.
    const bool canCrash = !hasScored();

    // The instant mask is tested first, so a layer in both masks crashes the prop at any speed.
    if (canCrash && instantPointsMask.contains(layer)) {
        crashObject(strength);
    } else if (canCrash && conditionalPointsMask.contains(layer)) {
        if (glm::length(collision.relativeVelocity) > minVelocityToConditionalPoints) crashObject(strength);
    } else {
        tryToPlaySound(strength);
    }
}

void PointsOnCollision::crashObject(float vol) {
    // The score is kept to one, but a repeated direct call still reaches the fracture and the
    // sound.
    Points::sendPointsInfo();
    crashObjectWithoutAddingPoints(vol);
}

void PointsOnCollision::crashObjectWithoutAddingPoints(float vol) {
    if (fracture) fracture->fractureObject();
    // A prop that breaks is heard at full strength, however weak the hit.
    playCrashSound(fracture ? 1 : vol);
}

void PointsOnCollision::playCrashSound(float vol) {
    if (crashSound != CrashSounds::None) {
        playGroup(enumName(crashSound), vol);
    } else if (useDefaulSoundOnCrashIfNone) {
        playSound(vol);
    }
}

void PointsOnCollision::copyValues(const PointsOnCollision& points) {
    copyFields<PointsOnCollision>(*this, points, SCORING_SETTINGS);
    // Copied by hand, as the start position is not among the listed settings.
    startPosition = points.startPosition;
}

}  // namespace qm
