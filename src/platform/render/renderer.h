#pragma once

#include <vector>

#include "platform/render/asset_codecs.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"

namespace qm {

/// Draws a mesh at its object while it is enabled, each part with the material in the slot of the same index.
class Renderer : public Component {
public:
    static void describe(Type<Renderer>& type);

    const MeshPtr& mesh() const { return shape; }
    void setMesh(MeshPtr mesh) { shape = std::move(mesh); }

    const std::vector<MaterialPtr>& materials() const { return slots; }
    void setMaterials(std::vector<MaterialPtr> materials) { slots = std::move(materials); }
    /// The material in the first slot, which others may share; null without slots.
    MaterialPtr material() const { return slots.empty() ? nullptr : slots[0]; }
    void setMaterial(MaterialPtr material);
    /// Gives this renderer a copy of a slot's material, unless it has done so before, and returns it.
    MaterialPtr ownMaterial(std::size_t slot = 0);

    /// The box around the mesh in the world.
    virtual Bounds bounds() const;
    /// From mesh to world space for each bone; empty for a rigid mesh.
    virtual std::span<const Mat4> pose() { return {}; }

    bool castsShadow = true;
    /// From 0, solid, to 1, unseen: how much of what stands behind the mesh shows through it. It is drawn as if it
    /// were glass, only the shadow stays as it was.
    float seeThrough = 0;

private:
    void onEnable() override;
    void onDisable() override;
    void onCloned(const Component& original, const CloneMap& copies) override;

    MeshPtr shape;
    std::vector<MaterialPtr> slots;
    std::vector<MaterialPtr> ownCopies;
};

/// A renderer whose mesh bends with other objects, its bones.
class SkinnedRenderer : public Renderer {
public:
    static void describe(Type<SkinnedRenderer>& type);

    Bounds bounds() const override;
    std::span<const Mat4> pose() override;
    /// The mesh as the bones hold it now, in the world.
    Mesh posedMesh();

    std::vector<Ref<Object>> bones;  ///< in the order of the mesh's bind poses
    Ref<Object> rootBone;

private:
    std::vector<Mat4> matrices;
};

}  // namespace qm
