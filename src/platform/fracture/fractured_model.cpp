#include "platform/fracture/fractured_model.h"

#include "platform/core/random.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"
#include "platform/render/model_instance.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

/// The force of an explosion acts for about three steps' time.
constexpr float BLAST_STEPS = 3;
/// Chunks carry on the way that the whole was going, but stay in sight.
constexpr float MAX_CARRIED_SPEED = 2;
constexpr float HOP_SPEED = 1.2f;
/// The chunks of a tall thing lie above each other, and the blast alone would send them straight up and down.
constexpr float MAX_FANNING_SPEED = 3;
constexpr float GOLDEN_ANGLE = 137.5f;
constexpr float MAX_SPIN = 12;

}  // namespace

void FracturedModel::describe(Type<FracturedModel>& type) {
    type.field("chunk", &FracturedModel::chunk).field("splitMaterial", &FracturedModel::splitMaterial);
}

ModelPtr FracturedModel::chunkModel() const {
    const Ref<ModelInstance> whole = sibling<ModelInstance>();
    return whole && whole->model() ? Model::find(whole->model()->name + CHUNKS_SUFFIX) : nullptr;
}

void FracturedModel::validate() const {
    const Ref<ModelInstance> whole = sibling<ModelInstance>();
    if (whole && whole->model() && !chunkModel()) {
        throw std::invalid_argument(fmt::format("list the model '{}' in assets/chunks", whole->model()->name));
    }
}

// Building a hull takes as long as a tenth of a step, and a prop that breaks makes a dozen at once.
void FracturedModel::prepareHulls() {
    const ModelPtr model = Physics::exists() ? chunkModel() : nullptr;
    if (!model) return;
    for (const ModelNode& node : model->nodes) {
        // A chunk's scale is its own below the object's, as `makeChunk` puts it.
        if (node.mesh) hullsAhead.push_back(physics().prepareHull(node.mesh, object().worldScale() * node.scale));
    }
}

// Noted now, before a highlight can replace them.
void FracturedModel::onCreate() {
    prepareHulls();
    const Ref<Renderer> renderer = sibling<Renderer>();
    if (!renderer || !chunkModel()) return;
    for (const ModelNode& node : sibling<ModelInstance>()->model()->nodes) {
        if (node.mesh != renderer->mesh()) continue;
        for (std::size_t slot = 0; slot < std::min(node.materials.size(), renderer->materials().size()); ++slot) {
            tints[node.materials[slot]->name] = renderer->materials()[slot];
        }
        if (!splitMaterial) splitMaterial = renderer->material();
    }
}

MaterialPtr FracturedModel::materialFor(const MaterialPtr& baked) const {
    if (baked->name == SPLIT_MATERIAL && splitMaterial) return splitMaterial;
    const auto tint = tints.find(baked->name);
    return tint == tints.end() ? baked : tint->second;
}

Ref<Object> FracturedModel::makeChunk(const ModelNode& node) const {
    const Ref<Object> piece = chunk ? instantiate(chunk, object()) : Object::create("Chunk", object());
    piece->setActive(false);
    piece->setLayer(layerNamed("Chunks"));
    piece->setLocalPose(node.position, node.rotation, node.scale);

    std::vector<MaterialPtr> materials;
    for (const MaterialPtr& baked : node.materials) materials.push_back(materialFor(baked));
    const Ref<Renderer> renderer = piece->getOrAdd<Renderer>();
    renderer->setMesh(node.mesh);
    renderer->setMaterials(std::move(materials));
    if (!piece->get<Collider>()) piece->add<HullCollider>();
    piece->getOrAdd<Body>();
    return piece;
}

const std::vector<Ref<Object>>& FracturedModel::chunks() {
    if (const ModelPtr model = pieces.empty() ? chunkModel() : nullptr) {
        for (const ModelNode& node : model->nodes) {
            if (node.mesh) pieces.push_back(makeChunk(node));
        }
    }
    return pieces;
}

void FracturedModel::explode(Vec3 point, float force) {
    if (std::exchange(exploded, true)) return;
    for (const Ref<Renderer>& renderer : object().getAllInChildren<Renderer>()) renderer->setEnabled(false);

    const Ref<Body> whole = sibling<Body>();
    const float share = 1.0f / static_cast<float>(std::max<std::size_t>(chunks().size(), 1));
    const Vec3 carried = moveTowards(Vec3(0), whole ? whole->velocityAfterForces() : Vec3(0), MAX_CARRIED_SPEED);
    float heading = rng().range(0.0f, 360.0f);
    for (const Ref<Object>& piece : pieces) {
        if (!piece) continue;
        piece->setParent({});
        piece->setActive(true);
        Body& body = *piece->get<Body>();
        body.setMass((whole ? whole->mass() : 1) * share);
        heading += GOLDEN_ANGLE;
        const Vec3 fanned = rotationAround(UP, heading) * FORWARD * rng().range(0.6f, 1.0f) * MAX_FANNING_SPEED;
        body.setVelocity(carried + fanned + UP * HOP_SPEED);
        body.setAngularVelocity(rng().insideUnitSphere() * MAX_SPIN);
        body.addExplosionForce(force * share * BLAST_STEPS, point);
    }
}

}  // namespace qm
