/*
 * Describes collision shapes and keeps the physics world informed about them. Each collider joins
 * the world in onEnable and leaves it in onDisable; changes in between are passed on through
 * reshape and onMoved, but only while its serial is not 0. The makeShape methods turn authored
 * sizes, or the bounds of a fitted mesh where a size is absent, into a ColliderShape at the given
 * scale.
 */
#include "platform/physics/collider.h"

#include "platform/physics/collider_shape.h"
#include "platform/physics/detail/physics_world.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

/// The triangles of every renderer below an object as one mesh in that object's space.
Mesh mergeBelow(Object& top) {
    Mesh merged;
    // All triangles go into this one part. The reference stays valid only because no further part
    // is added to merged.
    std::vector<std::uint32_t>& indices = merged.parts.emplace_back();
    for (const Ref<Renderer>& renderer : top.getAllInChildren<Renderer>()) {
        if (!renderer->mesh()) continue;
        Mat4 toTop(1);
        // Climbs from the renderer to top, putting each parent's transform in front. Top's own
        // transform is left out, as makeShape receives the scale separately. A child at (1, 0, 0)
        // in a parent at (0, 2, 0) directly below top puts its origin at (1, 2, 0); a renderer on
        // top itself keeps the identity.
        for (Ref<Object> link = renderer->object(); link.get() != &top; link = link->parent()) {
            toTop = composeMatrix(link->localPosition(), link->localRotation(), link->localScale()) * toTop;
        }
        // Indices count from 0 in each source mesh, so they are shifted by the vertices already
        // merged: after a mesh of 8 vertices, the next one's index 0 becomes 8.
        const auto first = static_cast<std::uint32_t>(merged.vertices.size());
        for (const Vertex& vertex : renderer->mesh()->vertices) {
            merged.vertices.push_back({Vec3(toTop * Vec4(vertex.position, 1))});
        }
        for (const auto& part : renderer->mesh()->parts) {
            for (std::uint32_t index : part) indices.push_back(first + index);
        }
    }
    merged.recalculateBounds();
    return merged;
}

// Picks the first source that has triangles: the object's own mesh, then everything below it
// merged, and at last a unit cube. An own mesh therefore hides those of the descendants.
MeshPtr meshToFit(Object& object) {
    const Ref<Renderer> own = object.get<Renderer>();
    if (own && own->mesh() && own->mesh()->triangleCount() > 0) return own->mesh();
    if (Mesh merged = mergeBelow(object); merged.triangleCount() > 0) return std::make_shared<Mesh>(std::move(merged));
    static const MeshPtr unitCube = std::make_shared<Mesh>(Mesh::box(Vec3(1)));
    return unitCube;
}

float largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

}  // namespace

void Collider::describe(Type<Collider>& type) {
    type.field("trigger", &Collider::trigger).field("friction", &Collider::friction).field("bounce", &Collider::bounce);
}

void Collider::setTrigger(bool value) {
    // The new value is stored in any case, but a collider outside the world needs no more, since
    // onEnable will add it with the value in place. One inside is taken out and added again.
    if (std::exchange(trigger, value) == value || serial == 0) return;
    physics().world().remove(*this);
    physics().world().add(*this);
}

Ref<Body> Collider::body() const {
    for (Ref<Object> holder = object(); holder; holder = holder->parent()) {
        // A body without an actor is not enabled and is passed over, so the collider belongs to
        // the next enabled body further up. Without one the result is empty.
        if (const Ref<Body> found = holder->get<Body>(); found && found->actor) return found;
    }
    return {};
}

const MeshPtr& Collider::fittedMesh() const {
    // Fitted on first use and then kept, because merging visits every renderer below the object.
    if (!fitted) fitted = meshToFit(object());
    return fitted;
}

void Collider::reshape() {
    if (serial != 0) physics().world().noteChanged(*this);
}

void Collider::onEnable() {
    watchTransform();
    physics().world().add(*this);
}

void Collider::onDisable() {
    physics().world().remove(*this);
}

void Collider::onMoved() {
    if (serial != 0) physics().world().noteMoved(*this);
}

void Collider::onLayerChanged() {
    reshape();
}

void Collider::onParentChanged() {
    reshape();
}

void BoxCollider::describe(Type<BoxCollider>& type) {
    type.field("size", &BoxCollider::size).field("center", &BoxCollider::center).inherit<Collider>();
}

ColliderShape BoxCollider::makeShape(Vec3 scale) const {
    // An authored size is centred on the origin: a size of (2, 1, 4) at scale 1 gives half sizes
    // of (1, 0.5, 2). A negative scale must not make the half size negative, hence the abs below,
    // but the centre keeps the sign and so moves to the mirrored side.
    const Bounds box = size ? Bounds{-*size / 2.0f, *size / 2.0f} : fittedMesh()->bounds;
    return {ColliderShape::Kind::Box, glm::abs(box.size() * scale) / 2.0f, center.value_or(box.center()) * scale};
}

void SphereCollider::describe(Type<SphereCollider>& type) {
    type.field("radius", &SphereCollider::radius).field("center", &SphereCollider::center).inherit<Collider>();
}

void SphereCollider::setRadius(float value) {
    radius = value;
    reshape();
}

ColliderShape SphereCollider::makeShape(Vec3 scale) const {
    // An authored radius becomes a box twice as tall, so the halved height below gives the radius
    // back. A ball cannot stretch, so the largest scale counts: radius 0.5 at scale (1, 2, -3)
    // becomes 1.5.
    const Bounds box = radius ? Bounds{Vec3(-*radius), Vec3(*radius)} : fittedMesh()->bounds;
    // A fitted ball is as tall as its model, so that it rests where the model was put down.
    const float scaledRadius = box.size().y / 2 * largest(glm::abs(scale));
    return {ColliderShape::Kind::Sphere, Vec3(scaledRadius), center.value_or(box.center()) * scale};
}

void RoundCollider::describe(Type<RoundCollider>& type) {
    type.field("radius", &RoundCollider::radius)
        .field("height", &RoundCollider::height)
        .field("axis", &RoundCollider::axis)
        .field("center", &RoundCollider::center)
        .inherit<Collider>();
}

ColliderShape RoundCollider::measure(Vec3 scale) const {
    // The mesh is fitted only if radius or height is missing. With both given, the centre defaults
    // to the object's origin.
    const Bounds box = radius && height ? Bounds{Vec3(0), Vec3(0)} : fittedMesh()->bounds;
    const int along = static_cast<int>(axis);
    Vec3 direction(0);
    direction[along] = 1;
    const Vec3 across = Vec3(1) - direction;
    // Multiplying by across zeroes the component along the axis, so only the other two compete.
    // For the y axis, a box of (2, 5, 3) at scale (1, 2, 1) gives a radius of 3 / 2 = 1.5 and a
    // height of 5 * 2 = 10.
    const float scaledRadius = radius.value_or(largest(box.size() * across) / 2) * largest(glm::abs(scale) * across);
    const float scaledHeight = height.value_or(box.size()[along]) * std::abs(scale[along]);
    // The half sizes describe an upright shape, whichever axis was chosen; the rotation then turns
    // it from up to that axis.
    return {.halfSize = {scaledRadius, scaledHeight / 2, scaledRadius},
            .center = center.value_or(box.center()) * scale,
            .rotation = rotationBetween(UP, direction)};
}

void CapsuleCollider::describe(Type<CapsuleCollider>& type) {
    type.inherit<RoundCollider>();
}

ColliderShape CapsuleCollider::makeShape(Vec3 scale) const {
    ColliderShape shape = measure(scale);
    shape.kind = ColliderShape::Kind::Capsule;
    return shape;
}

void CylinderCollider::describe(Type<CylinderCollider>& type) {
    type.inherit<RoundCollider>();
}

ColliderShape CylinderCollider::makeShape(Vec3 scale) const {
    ColliderShape shape = measure(scale);
    shape.kind = ColliderShape::Kind::Cylinder;
    return shape;
}

void HullCollider::describe(Type<HullCollider>& type) {
    type.inherit<Collider>();
}

ColliderShape HullCollider::makeShape(Vec3 scale) const {
    // For hulls and triangle meshes halfSize carries the scale, not a size, and the mesh itself is
    // passed unscaled. Colliders of different scale can thus share one mesh.
    return {.kind = ColliderShape::Kind::Hull, .halfSize = scale, .mesh = fittedMesh()};
}

void MeshCollider::describe(Type<MeshCollider>& type) {
    type.inherit<Collider>();
}

ColliderShape MeshCollider::makeShape(Vec3 scale) const {
    return {.kind = ColliderShape::Kind::Triangles, .halfSize = scale, .mesh = fittedMesh()};
}

}  // namespace qm
