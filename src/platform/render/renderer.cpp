/*
 * Gives an object's mesh its materials and its bounds in the world, and keeps the renderer in
 * Lineup's list while it is enabled. A skinned renderer takes its bounds from its bones instead,
 * and works out a matrix for each bind pose, which posedMesh uses to deform a copy of the mesh.
 */
#include "platform/render/renderer.h"

#include "platform/render/detail/lineup.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

/// How far a skin may reach beyond its bones, as a part of the mesh's diagonal.
constexpr float SKIN_REACH = 0.3f;

}  // namespace

void Renderer::describe(Type<Renderer>& type) {
    type.field("materials", &Renderer::slots).field("castsShadow", &Renderer::castsShadow);
}

void Renderer::setMaterial(MaterialPtr material) {
    if (slots.empty()) slots.emplace_back();
    slots[0] = std::move(material);
}

// The first call for a slot replaces its material with a copy, or a new one if it had none, so
// that changes do not reach others that share it. Later calls return that same copy until another
// material is set.
MaterialPtr Renderer::ownMaterial(std::size_t slot) {
    if (slot >= slots.size()) slots.resize(slot + 1);
    if (!slots[slot] || std::ranges::count(ownCopies, slots[slot]) == 0) {
        slots[slot] = ownCopies.emplace_back(std::make_shared<Material>(slots[slot] ? *slots[slot] : Material{}));
    }
    return slots[slot];
}

Bounds Renderer::bounds() const {
    if (!shape || shape->bounds.empty()) return {};
    const Mat4& world = object().worldMatrix();
    const Vec3 center = world * Vec4(shape->bounds.center(), 1);
    const Vec3 half = shape->bounds.size() * 0.5f;
    // Absolute values make the box enclose the rotated one: a unit cube turned by 45 degrees about
    // z reaches 0.707 rather than 0.5 along x and y.
    const Vec3 reach = glm::abs(world[0]) * half.x + glm::abs(world[1]) * half.y + glm::abs(world[2]) * half.z;
    return {center - reach, center + reach};
}

void Renderer::onEnable() {
    Lineup::renderers.push_back(this);
}

void Renderer::onDisable() {
    std::erase(Lineup::renderers, this);
}

void Renderer::onCloned(const Component& original, const CloneMap&) {
    // The mesh is not among the fields that `describe` names, so it is handed to the clone here.
    shape = static_cast<const Renderer&>(original).shape;
}

void SkinnedRenderer::describe(Type<SkinnedRenderer>& type) {
    type.inherit<Renderer>().field("bones", &SkinnedRenderer::bones).field("rootBone", &SkinnedRenderer::rootBone);
}

Bounds SkinnedRenderer::bounds() const {
    Bounds around;
    for (const Ref<Object>& bone : bones) {
        if (bone) around.include(bone->position());
    }
    if (!mesh() || around.empty()) return Renderer::bounds();
    // Bones lie inside the body, so their box is widened on all sides: a mesh whose diagonal is 2
    // in the world gets 0.6 more.
    const float reach = glm::length(mesh()->bounds.size() * object().worldScale()) * SKIN_REACH;
    return {around.min - reach, around.max + reach};
}

// The span points into `matrices`, which the next call overwrites.
std::span<const Mat4> SkinnedRenderer::pose() {
    matrices.resize(mesh() ? mesh()->bindPoses.size() : 0);
    for (std::size_t index = 0; index < matrices.size(); ++index) {
        const bool hasBone = index < bones.size() && bones[index];
        // A bind pose without a bone follows the object itself, as an unskinned mesh would.
        matrices[index] = hasBone ? bones[index]->worldMatrix() * mesh()->bindPoses[index] : object().worldMatrix();
    }
    return matrices;
}

Mesh SkinnedRenderer::posedMesh() {
    Mesh posed;
    if (!mesh()) return posed;
    posed.vertices = mesh()->vertices;
    posed.parts = mesh()->parts;
    // The matrices lead to world space, so the posed vertices no longer need the object's own
    // matrix.
    deform(posed.vertices, mesh()->skin, pose());
    posed.recalculateBounds();
    return posed;
}

}  // namespace qm
