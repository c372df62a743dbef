#pragma once

#include <span>
#include <string_view>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace qm {

/// Cuts a ragdoll in two at a bone, once, and caps both cuts.
class chopScript : public Component {
public:
    /// The vertices of a cut's edges, two to an edge.
    using Edges = std::span<const std::uint32_t>;

    static void describe(Type<chopScript>& type);

    /// The limb becomes a copy of the target that hangs from its own bone.
    static void chopRagDoll(Object& target, Object& bone, float threshold, const MaterialPtr& fill);
    /// Whether more than `threshold` of a vertex's weight lies on those bones.
    static bool isPartOf(const BoneWeights& vertex, std::span<const int> bones, float threshold);
    /// A fan over the edges, on the vertices of `parent`; null without an edge.
    static MeshPtr CapMesh(const Mesh& parent, Edges edges, bool facing);
    static Quat capOrientation(const Mesh& parent, Edges edges);

    bool chopMe = false;

private:
    void onFrame() override;

    static void removeStuffFromChild(Object& bone);
    static void removeStuffFromAllButChild(Object& copy, const Object& limbRoot);
    static Ref<Object> findGameObjectIn(Object& root, std::string_view namePart);

    bool hasChopped = false;
    Ref<Object> chopTarget;
    Ref<Object> chopBone;
    MaterialPtr chopfill;
    float chopThreshold = 0.5f;
};

}  // namespace qm
