#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace qm {

struct Model;
using ModelPtr = std::shared_ptr<const Model>;

/// A part, bone or attachment point of a model.
struct ModelNode {
    std::string name;
    int parent = -1;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;  ///< one for each part of the mesh
    std::vector<int> bones;              ///< the nodes that a skinned mesh follows
};

/// The contents of a glTF file in game coordinates (x mirrored).
struct Model {
    std::string name;
    std::vector<ModelNode> nodes;  ///< the first is the model itself, never moved; parents come before children
    std::vector<ClipPtr> clips;
    Bounds bounds;  ///< of the whole model at rest

    /// The shared model of the baked file `models/<name>.glb`; null when there is none.
    static ModelPtr find(std::string_view name);
    /// Throws, naming the file, when it is missing or damaged.
    static ModelPtr load(const std::filesystem::path& file);
    /// The same, with materials of its own rather than the shared ones: it may run on any thread.
    static Model read(const std::filesystem::path& file);

    /// The index of the node with that name, or -1.
    int findNode(std::string_view nodeName) const;
    /// From a node's space to the model's, at rest.
    Mat4 restMatrix(int node) const;
    /// Every mesh at rest as one, in the model's space, with the parts of all nodes in node order.
    Mesh flattened() const;
};

}  // namespace qm
