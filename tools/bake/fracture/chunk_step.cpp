/*
 * Gathers the models that need chunks, settles how many each gets and queues one bake job per
 * model. Counts from the chunk lists come first, and breakable models found in prefabs and scenes
 * fill in the rest. Each job cuts the flattened model and writes all chunks as one figure, with a
 * joint for each chunk.
 */
#include "bake/fracture/chunk_step.h"

#include <numeric>

#include "bake/bakery.h"
#include "bake/fracture/breakable_models.h"
#include "bake/fracture/cutter.h"
#include "bake/models/glb_writer.h"
#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/core/node.h"
#include "platform/fracture/fractured_model.h"

namespace qm {
namespace {

using namespace modelling;

constexpr int MAX_CHUNKS = 32;

/// 6 for a cup, 9 for a vase, 14 for a crate.
int usualCount(const Model& model) {
    // Grows with the diagonal of the bounds: 0.2 gives 5.8, so 6 chunks, while 2 gives 22 and is
    // held at 14.
    return std::clamp(roundToInt(4 + 9 * glm::length(model.bounds.size())), 5, 14);
}

/// The recipe names of the materials of a chunk's parts.
std::vector<std::string> partMaterials(const Model& model) {
    std::vector<std::string> names;
    for (const ModelNode& node : model.nodes) {
        for (const MaterialPtr& material : node.materials) {
            names.push_back(material->name == "standard" ? "" : material->name);
        }
    }
    // cutIntoChunks puts the cut faces into one extra part behind the model's own, so their
    // material has to come last.
    names.emplace_back(FracturedModel::SPLIT_MATERIAL);
    return names;
}

void addChunk(Figure& figure, const Mesh& chunk, const std::vector<std::string>& materials) {
    // The joint sits at the centre of the chunk's bounds.
    const int joint =
        figure.addJoint(fmt::format("chunk_{}", figure.joints.size()), 0, placement(chunk.bounds.center()));
    for (std::size_t part = 0; part < chunk.parts.size(); ++part) {
        // The indices come in threes, one triangle for each face.
        for (std::size_t first = 0; first < chunk.parts[part].size(); first += 3) {
            Face face{.material = materials[part]};
            for (std::uint32_t index : std::span(chunk.parts[part]).subspan(first, 3)) {
                const Vertex& vertex = chunk.vertices[index];
                const Vec3 color = Vec3(vertex.color.r, vertex.color.g, vertex.color.b) / 255.0f;
                face.corners.push_back({vertex.position, vertex.uv, {joint, joint}, vertex.normal, color});
            }
            figure.sculpt.add(std::move(face));
        }
    }
}

std::string cutModel(const Model& model, int count) {
    // The seed comes from the name alone, so a model breaks the same way at each bake, whichever
    // thread runs the job. "ab" gives 1 + 97 + 98 = 196.
    Random random(std::accumulate(model.name.begin(), model.name.end(), std::uint64_t{1}));
    Figure figure;
    for (const Mesh& chunk : cutIntoChunks(model.flattened(), count, random))
        addChunk(figure, chunk, partMaterials(model));
    return writeGlb(figure);
}

}  // namespace

void bakeChunks(Bakery& bakery) {
    std::map<std::string, int> counts;  // topic files may list the same model
    for (const auto& file : listFiles(bakery.source("chunks"), ".yaml")) {
        const Node list = Node::load(file);
        for (const auto& [name, count] : list.entries()) {
            if (!Model::find(name.text())) throw name.error(fmt::format("unknown model '{}'", name.text()));
            // One chunk would be no break at all, hence the lower limit of 2.
            if (count.toInt() < 2 || count.toInt() > MAX_CHUNKS) {
                throw count.error(fmt::format("a model breaks into 2 to {} chunks", MAX_CHUNKS));
            }
            // The largest count wins: 6 in one file and 10 in another give 10.
            counts[name.text()] = std::max(counts[name.text()], count.toInt());
        }
    }
    for (const std::string& name : findBreakableModels(bakery.source("prefabs"), bakery.source("scenes"))) {
        // try_emplace leaves a listed count alone. Names without a model are skipped here, whereas
        // a wrong name in a list is an error.
        if (const ModelPtr model = Model::find(name)) counts.try_emplace(name, usualCount(*model));
    }
    for (const auto& [name, count] : counts) {
        const std::string target = "models/" + name + FracturedModel::CHUNKS_SUFFIX + ".glb";
        // Holds copies of all it needs, since the job runs only once Bakery::run is called.
        const auto work = [target, model = Model::find(name), pieces = count](Bakery::Output& output) {
            output.write(target, cutModel(*model, pieces));
        };
        // The count goes in as extra text, so changing it in a list bakes the chunks again even
        // though the model is the same.
        bakery.add(target, {assetPath("models/" + name + ".glb"), bakery.code("fracture")}, work,
                   std::to_string(count));
    }
}

}  // namespace qm
