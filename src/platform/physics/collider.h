#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace qm {

class Actor;
class Body;
struct ColliderShape;
struct Mesh;

/// A volume that is solid, or (`trigger: true`) only notices the bodies that come and go. It is switched with
/// `setEnabled`, lies on its object's layer and scales with it.
///
/// Whatever measure is not authored is fitted to the model on the same object (to a unit cube without one), so
/// `BoxCollider: {}` is enough for most props. With all measures given, `center` defaults to the origin.
///
/// Notices reach the components of the collider's object and of its body's object.
class Collider : public Component {
public:
    static void describe(Type<Collider>& type);

    bool isTrigger() const { return trigger; }
    void setTrigger(bool value);
    /// Acts from the next step, on present contacts too.
    void setFriction(float value) { friction = value; }

    /// The nearest body on this object or above it; empty for scenery.
    Ref<Body> body() const;

protected:
    /// The volume in the object's axes, at the given scale.
    virtual ColliderShape makeShape(Vec3 scale) const = 0;
    /// Call after changing a measure.
    void reshape();
    /// What is drawn on the object, or else below it, in the object's space; a unit cube when nothing is.
    const std::shared_ptr<const Mesh>& fittedMesh() const;

private:
    friend class Actor;
    friend class ContactTracker;
    friend class PhysicsWorld;
    friend class TriggerTracker;

    void onEnable() override;
    void onDisable() override;
    void onMoved() override;
    void onLayerChanged() override;
    void onParentChanged() override;

    bool trigger = false;
    // Two surfaces rub with the geometric mean of their frictions, and rebound with the greater of their bounces.
    float friction = 0.6f;
    float bounce = 0;

    std::uint64_t serial = 0;  // new each time it is enabled, 0 while it is not; orders notices
    Actor* actor = nullptr;
    bool outdated = false;
    mutable std::shared_ptr<const Mesh> fitted;
};

class BoxCollider : public Collider {
public:
    static void describe(Type<BoxCollider>& type);

private:
    ColliderShape makeShape(Vec3 scale) const override;

    std::optional<Vec3> size;
    std::optional<Vec3> center;
};

class SphereCollider : public Collider {
public:
    static void describe(Type<SphereCollider>& type);
    void setRadius(float value);

private:
    ColliderShape makeShape(Vec3 scale) const override;

    std::optional<float> radius;
    std::optional<Vec3> center;
};

/// The measures that capsules and cylinders share. `height` is the whole length along `axis`.
class RoundCollider : public Collider {
public:
    enum class Axis { X, Y, Z };

    static void describe(Type<RoundCollider>& type);

protected:
    /// Everything but the kind.
    ColliderShape measure(Vec3 scale) const;

private:
    std::optional<float> radius;
    std::optional<float> height;
    Axis axis = Axis::Y;
    std::optional<Vec3> center;
};

class CapsuleCollider : public RoundCollider {
public:
    static void describe(Type<CapsuleCollider>& type);

private:
    ColliderShape makeShape(Vec3 scale) const override;
};

class CylinderCollider : public RoundCollider {
public:
    static void describe(Type<CylinderCollider>& type);

private:
    ColliderShape makeShape(Vec3 scale) const override;
};

/// The model on its object, shrink-wrapped: for props that are neither boxy nor round.
class HullCollider : public Collider {
public:
    static void describe(Type<HullCollider>& type);

private:
    ColliderShape makeShape(Vec3 scale) const override;
};

/// The very triangles of the model on its object: for scenery with hollows, such as a table or a bath. They have no
/// thickness, so floors and walls are better made of boxes. On a body or as a trigger it acts as a hull.
class MeshCollider : public Collider {
public:
    static void describe(Type<MeshCollider>& type);

private:
    ColliderShape makeShape(Vec3 scale) const override;
};

}  // namespace qm
