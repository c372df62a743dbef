/*
 * Loads models and works out their shape at rest. A lookup by name goes through the cache to load,
 * which takes a prefetched model or reads the file, and then swaps in the shared materials. That
 * swap is left to load because it uses the engine's shared cache, while read may run on other
 * threads.
 */
#include "platform/render/model.h"

#include <algorithm>
#include <map>

#include "platform/core/assets.h"
#include "platform/core/node.h"
#include "platform/render/detail/gltf_reader.h"
#include "platform/render/loaded_assets.h"
#include "platform/render/prefetch.h"

namespace qm {

ModelPtr Model::find(std::string_view name) {
    return LoadedAssets::find(&LoadedAssets::models, name, [name]() -> ModelPtr {
        const auto file = assetPath(fmt::format("models/{}.glb", name));
        return assetExists(file) ? load(file) : nullptr;
    });
}

namespace {

/// A material that has the name of a shared one is that one.
void shareMaterials(Model& model) {
    // Remembers the choice for each material, so one used by many nodes is looked up once and
    // stays one object throughout the model.
    std::map<const Material*, MaterialPtr> chosen;
    for (ModelNode& node : model.nodes) {
        for (MaterialPtr& material : node.materials) {
            if (material == Material::standard()) continue;
            auto [choice, isNew] = chosen.try_emplace(material.get());
            if (isNew) {
                MaterialPtr shared = Material::find(material->name);
                // Without a shared material of that name, the model keeps its own.
                choice->second = shared ? std::move(shared) : material;
            }
            material = choice->second;
        }
    }
}

}  // namespace

Model Model::read(const std::filesystem::path& file) {
    Model model;
    try {
        model = readGltf(file);
    } catch (const std::exception& problem) {
        throw DataError(fmt::format("{}: cannot read the model ({})", file.string(), problem.what()));
    }
    model.name = file.stem().string();
    // Builds the merged mesh just to measure it, so the nodes must be complete by now.
    model.bounds = model.flattened().bounds;
    return model;
}

ModelPtr Model::load(const std::filesystem::path& file) {
    std::optional<Model> model = Prefetch::takeModel(file);
    if (!model) model = read(file);
    shareMaterials(*model);
    return std::make_shared<const Model>(std::move(*model));
}

// When several nodes have the name, the first one counts.
int Model::findNode(std::string_view nodeName) const {
    const auto found = std::ranges::find(nodes, nodeName, &ModelNode::name);
    return found == nodes.end() ? -1 : int(found - nodes.begin());
}

Mat4 Model::restMatrix(int node) const {
    // The parent of a root is -1, which ends the recursion with the identity. A node 1 up from a
    // parent that is itself 2 up, neither turned nor scaled, thus lies 3 up.
    if (node < 0) return Mat4(1);
    const ModelNode& at = nodes[node];
    return restMatrix(at.parent) * composeMatrix(at.position, at.rotation, at.scale);
}

Mesh Model::flattened() const {
    Mesh whole;
    for (int index = 0; index < int(nodes.size()); ++index) {
        const MeshPtr& mesh = nodes[index].mesh;
        if (!mesh) continue;
        const Mat4 matrix = restMatrix(index);
        // The inverse transpose keeps normals at right angles to their surface under uneven scale,
        // where the matrix itself would tilt them.
        const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(matrix)));
        const auto first = std::uint32_t(whole.vertices.size());
        for (Vertex vertex : mesh->vertices) {
            vertex.position = matrix * Vec4(vertex.position, 1);
            vertex.normal = normalized(turn * vertex.normal);
            whole.vertices.push_back(vertex);
        }
        for (const auto& part : mesh->parts) {
            auto& indices = whole.parts.emplace_back(part);
            // Each mesh counts its vertices from 0; behind a mesh of 24 vertices, index 3 becomes
            // 27.
            for (std::uint32_t& vertex : indices) vertex += first;
            // A mirroring matrix turns triangles inside out. Reversing the whole list flips each
            // one back: 0 1 2 3 4 5 becomes 5 4 3 2 1 0.
            if (glm::determinant(turn) < 0) std::ranges::reverse(indices);
        }
    }
    whole.recalculateBounds();
    return whole;
}

}  // namespace qm
