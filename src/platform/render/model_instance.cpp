/*
 * Unfolds a model into objects: one for each node, renderers where there are meshes, and an
 * animation where there are clips. Data comes in through expand and code through addTo; both fill
 * in the fields before they call build. Build hands the materials and the shadow setting to the
 * renderers once, so later changes to these fields do not reach them.
 */
#include "platform/render/model_instance.h"

#include <fmt/format.h>

#include "platform/animation/animation.h"
#include "platform/render/renderer.h"
#include "platform/scene/type.h"

namespace qm {
namespace {

// Compares with the names of the model's own materials, the same names by which addRenderer looks
// up replacements.
bool usesMaterial(const Model& model, const std::string& name) {
    return std::ranges::any_of(model.nodes, [&](const ModelNode& node) {
        return std::ranges::any_of(node.materials, [&](const MaterialPtr& own) { return own->name == name; });
    });
}

}  // namespace

void ModelInstance::describe(Type<ModelInstance>& type) {
    type.named("Model")
        .field("name", &ModelInstance::source)
        .field("material", &ModelInstance::material)
        .field("materials", &ModelInstance::materials)
        .field("castsShadow", &ModelInstance::castsShadow)
        .expands(&ModelInstance::expand);
}

Ref<ModelInstance> ModelInstance::addTo(Object& object, ModelPtr model) {
    return object.add<ModelInstance>([&](ModelInstance& instance) {
        instance.source = std::move(model);
        instance.build();
    });
}

void ModelInstance::expand(Object& object, const Node& fields) {
    ModelInstance& instance = *object.get<ModelInstance>();
    for (const Node::Entry& entry : fields.entries()) {
        instance.type().fields.read(instance, entry, ReadContext::none());
    }
    // A second pass, because the model must be known before slot names can be checked, in whatever
    // order the data gives its keys.
    for (const auto& [slot, replacement] : fields["materials"].entries()) {
        if (instance.source && !usesMaterial(*instance.source, slot.text())) {
            throw slot.error(fmt::format("model '{}' has no material '{}'", instance.source->name, slot.text()));
        }
    }
    instance.build();
}

void ModelInstance::build() {
    if (!source) return;
    // objects[i] stands for nodes[i], and the first is this component's own object. The model
    // needs at least one node, and parents must come before children, since a part is created
    // below an object already in the list.
    std::vector<Ref<Object>> objects{object()};
    for (const ModelNode& node : std::span(source->nodes).subspan(1)) {
        const Ref<Object> part = objects.emplace_back(Object::create(node.name, objects[node.parent]));
        part->setLocalPose(node.position, node.rotation, node.scale);
        part->setLayer(object().layer());
    }
    // Waits until all objects exist, because a skinned mesh may follow bones that come after it in
    // the node list.
    for (std::size_t index = 0; index < objects.size(); ++index) {
        if (source->nodes[index].mesh) addRenderer(source->nodes[index], *objects[index], objects);
    }
    // Asked for inside the loop, so a model without clips gets no Animation.
    for (const ClipPtr& clip : source->clips) object().getOrAdd<Animation>()->addClip(clip, clip->name);
}

void ModelInstance::addRenderer(const ModelNode& node, Object& holder, const std::vector<Ref<Object>>& objects) const {
    Ref<Renderer> renderer;
    if (node.bones.empty()) {
        renderer = holder.getOrAdd<Renderer>();
    } else {
        const Ref<SkinnedRenderer> skinned = holder.add<SkinnedRenderer>();
        for (const int bone : node.bones) {
            // Keeps the order of node.bones, as the vertices refer to their bones by index in this
            // list.
            skinned->bones.push_back(objects[bone]);
            // The root is the first bone other than the object that holds the mesh.
            if (!skinned->rootBone && objects[bone].get() != &holder) skinned->rootBone = objects[bone];
        }
        renderer = skinned;
    }

    // A copy, so that replacements leave the shared model's own list as it is.
    std::vector<MaterialPtr> slots = node.materials;
    for (MaterialPtr& slot : slots) {
        if (const auto replacement = materials.find(slot->name); replacement != materials.end()) {
            slot = replacement->second;
        }
    }
    renderer->setMesh(node.mesh);
    renderer->setMaterials(std::move(slots));
    // Comes after setMaterials, so in the first slot `material` wins over a replacement by name.
    if (material) renderer->setMaterial(material);
    renderer->castsShadow = castsShadow;
}

}  // namespace qm
