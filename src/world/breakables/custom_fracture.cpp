/*
 * Bursts a prop into the chunks of its fractured model. The prop first loses its collider and its
 * parent, then the model explodes about the centre of mass, and the chunks and the additional
 * objects are released. The prop is destroyed last, because releasing a chunk still reads the
 * prop's collision sound.
 */
#include "world/breakables/custom_fracture.h"

#include "flow/scoring/points.h"
#include "platform/core/random.h"
#include "platform/fracture/fractured_model.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"
#include "world/breakables/chunk_sound_on_collision.h"
#include "world/props/effect.h"

namespace qm {
namespace {

// For each kilogram of the prop.
constexpr float MIN_FORCE = 15;
constexpr float MAX_FORCE = 50;

// Each of the three components is optional, so a held object may be mere decoration without
// physics.
void releaseAdditional(Object& chunk) {
    if (const auto collider = chunk.get<Collider>()) collider->setEnabled(true);
    if (const auto body = chunk.get<Body>()) body->setKinematic(false);
    if (const auto renderer = chunk.get<Renderer>()) renderer->setEnabled(true);
}

}  // namespace

void customFracture::describe(Type<customFracture>& type) {
    type.field("findChildrenColliders", &customFracture::findChildrenColliders)
        .field("additionalChunks", &customFracture::additionalChunks)
        .field("effect", &customFracture::effect)
        .method("fractureObject", &customFracture::fractureObject);
}

void customFracture::onCreate() {
    fObj = sibling<FracturedModel>();
}

void customFracture::fractureObject() {
    // The object is doomed after the first burst, so a second hit before it disappears does
    // nothing.
    if (!fObj || doomed()) return;
    const Ref<Body> body = sibling<Body>();
    const Vec3 centre = body ? body->worldCenterOfMass() : object().position();
    // The chunks start where the prop is, and a collider still switched on would push them apart.
    if (const auto collider = sibling<Collider>()) collider->setEnabled(false);
    object().setParent({});

    // A prop of 2 kilograms gets a force between 30 and 100; without a body the mass counts as 1.
    fObj->explode(centre, rng().range(MIN_FORCE, MAX_FORCE) * (body ? body->mass() : 1));
    for (const Ref<Object>& chunk : fObj->chunks()) {
        if (chunk) releaseChunk(*chunk);
    }
    for (const Ref<Object>& chunk : additionalChunks) {
        if (chunk) releaseAdditional(*chunk);
    }
    showEffect(effect, centre);

    if (body) {
        // Keeps the emptied prop from falling or drifting on until its destruction takes effect.
        body->setUsesGravity(false);
        body->setVelocity(Vec3(0));
        body->setAngularVelocity(Vec3(0));
    }
    object().destroy();
}

void customFracture::releaseChunk(Object& chunk) const {
    if (const auto collider = chunk.get<Collider>()) collider->setEnabled(true);
    if (findChildrenColliders) {
        for (const Ref<BoxCollider>& box : chunk.getAllInChildren<BoxCollider>()) box->setEnabled(true);
    }
    // So that one prefab serves the chunks of every material.
    const Ref<Points> prop = sibling<Points>();
    const Ref<ChunkSoundOnCollision> clatter = chunk.get<ChunkSoundOnCollision>();
    if (prop && clatter) clatter->soundOnCollision = prop->soundOnCollision;
}

}  // namespace qm
