/*
 * Builds a glTF model in memory from a figure and serialises it as binary. The constructor of
 * Writer does the work in a fixed order: a node with its mesh for each joint, then the skin, then
 * the clips. Node indices therefore equal joint indices, and children, skin and animation channels
 * use joint numbers directly. Numeric data goes through addAccessor() into one shared buffer.
 * Positions, normals, rotations and matrices pass through mirrored() on the way, so they must all
 * agree on the flipped axis.
 */
#include "bake/models/glb_writer.h"

#include <map>
#include <sstream>
#include <utility>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_precision.hpp>
#include <tiny_gltf.h>

namespace qm::modelling {
namespace {

constexpr int FLOAT = TINYGLTF_COMPONENT_TYPE_FLOAT;
constexpr int SHORT = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
constexpr double GLASS_ALPHA = 0.4;

Vec3 mirrored(Vec3 v) {
    return {-v.x, v.y, v.z};
}

// Mirroring x keeps a turn about x and reverses turns about y and z. The result is in glTF's
// order, with w last.
Vec4 mirrored(Quat q) {
    return {q.x, -q.y, -q.z, q.w};
}

Mat4 mirrored(const Mat4& matrix) {
    const Mat4 flip = placement(Vec3(0), Vec3(0), {-1, 1, 1});
    return flip * matrix * flip;
}

/// The triangles of one material, with equal corners shared.
struct Primitive {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<glm::u16vec4> colors;
    std::vector<glm::u16vec4> joints;
    std::vector<Vec4> weights;
    std::vector<uint32_t> indices;
    std::map<std::array<long, 14>, uint32_t> known;

    uint32_t indexOf(const Corner& corner) {
        // Corners are equal when these rounded values are: steps of 0.00001 for positions, 0.01
        // for normals, 1/255 for colours and 1/4096 for uvs. Normal parts of 0.5 and 0.502 both
        // become 50 and match; the first corner's exact values are then kept.
        const Vec3 p = corner.position * 1e5f, n = corner.normal * 100.f, c = corner.color * 255.f;
        const Vec2 uv = corner.uv * 4096.f;
        const Binding& binding = corner.binding;
        std::array<long, 14> key{binding.first, binding.second, std::lround(binding.blend * 255)};
        std::ranges::transform(std::array{p.x, p.y, p.z, n.x, n.y, n.z, c.x, c.y, c.z, uv.x, uv.y}, key.begin() + 3,
                               [](float value) { return std::lround(value); });
        // The size before the pushes below is the index that a new corner will get, so all the
        // vertex arrays must grow together.
        const auto [found, isNew] = known.emplace(key, uint32_t(positions.size()));
        if (!isNew) return found->second;

        positions.push_back(mirrored(corner.position));
        normals.push_back(mirrored(corner.normal));
        uvs.push_back(corner.uv);
        // The conversion to integers cuts off the fraction, so 0.5 is added to round. An alpha of
        // 1 becomes 65535.5 and is stored as 65535.
        colors.emplace_back(Vec4(glm::convertSRGBToLinear(corner.color), 1) * 65535.f + 0.5f);
        // A corner bound twice to one joint gets its whole weight once, since glTF forbids
        // repeating a joint with weight in a vertex. A second joint without weight is written as
        // 0.
        const float blend = binding.first == binding.second ? 0 : binding.blend;
        joints.emplace_back(binding.first, blend > 0 ? binding.second : 0, 0, 0);
        weights.emplace_back(1 - blend, blend, 0, 0);
        return found->second;
    }
};

bool isTextured(const std::string& material) {
    return !material.empty() && material != "glow" && material != "glass";
}

template <class Item>
std::string_view bytesOf(const std::vector<Item>& items) {
    return {reinterpret_cast<const char*>(items.data()), items.size() * sizeof(Item)};
}

class Writer {
public:
    explicit Writer(const Figure& figure) : figure(figure), rest(figure.restPose()) {
        file.asset.generator = "quillmoss-bake";
        file.buffers.emplace_back();
        file.scenes.emplace_back();
        file.defaultScene = 0;
        // This must come first and in order: addSkin() needs node 0, and clips address nodes by
        // joint index. Clips come last because the first animation switches addAccessor() to the
        // shared view.
        for (int joint = 0; joint < int(figure.joints.size()); ++joint) addNode(joint);
        if (figure.skinned) addSkin();
        for (const SampledClip& clip : figure.clips) addClip(clip);
    }

    std::string bytes() {
        std::ostringstream stream;
        tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, stream, false, true);
        return stream.str();
    }

private:
    template <class Item>
    int addAccessor(const std::vector<Item>& items, int type, int componentType = FLOAT) {
        std::vector<unsigned char>& data = file.buffers[0].data;
        // Keys need no view each, as vertices do. They come last, and share one.
        if (file.animations.empty() || !std::exchange(hasViewOfKeys, true)) {
            file.bufferViews.emplace_back().buffer = 0;
            file.bufferViews.back().byteOffset = data.size();
        }
        tinygltf::BufferView& view = file.bufferViews.back();
        tinygltf::Accessor& accessor = file.accessors.emplace_back();
        accessor.bufferView = int(file.bufferViews.size()) - 1;
        // A new view has length 0, so its accessor starts at 0. Keys after the first start where
        // the shared view ends, which works because that view stays last in the buffer.
        accessor.byteOffset = view.byteLength;

        const std::string_view bytes = bytesOf(items);
        // No padding is needed because the items passed here are multiples of 4 bytes, so offsets
        // stay aligned as glTF demands. A smaller item, such as a single 16-bit index, would break
        // that.
        data.insert(data.end(), bytes.begin(), bytes.end());
        view.byteLength += bytes.size();
        accessor.count = items.size();
        accessor.type = type;
        accessor.componentType = componentType;
        return int(file.accessors.size()) - 1;
    }

    int addPositions(const std::vector<Vec3>& positions) {
        const int index = addAccessor(positions, TINYGLTF_TYPE_VEC3);
        // glTF requires the bounds of positions. The list must not be empty, as the first one
        // starts both.
        Vec3 low = positions[0], high = positions[0];
        for (Vec3 position : positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        file.accessors.back().minValues = {low.x, low.y, low.z};
        file.accessors.back().maxValues = {high.x, high.y, high.z};
        return index;
    }

    int addMaterial(const std::string& slot) {
        const std::string name = slot.empty() ? "standard" : slot;
        const auto known = std::ranges::find(file.materials, name, &tinygltf::Material::name);
        if (known != file.materials.end()) return int(known - file.materials.begin());

        tinygltf::Material& material = file.materials.emplace_back();
        material.name = name;
        // glTF takes a missing factor as 1, which is fully metallic.
        material.pbrMetallicRoughness.metallicFactor = 0;
        if (name == "glass") {
            // Without this mode a reader treats the material as opaque and ignores its alpha.
            material.alphaMode = "BLEND";
            material.pbrMetallicRoughness.baseColorFactor = {1, 1, 1, GLASS_ALPHA};
        } else if (name == "glow") {
            // The search above returns early for a known name, so the extension is listed once
            // however many meshes glow.
            file.extensionsUsed.emplace_back("KHR_materials_unlit");
            material.extensions["KHR_materials_unlit"] = tinygltf::Value(tinygltf::Value::Object());
        }
        return int(file.materials.size()) - 1;
    }

    tinygltf::Primitive addPrimitive(const std::string& material, const Primitive& source) {
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = addMaterial(material);
        primitive.indices = addAccessor(source.indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
        primitive.attributes["POSITION"] = addPositions(source.positions);
        primitive.attributes["NORMAL"] = addAccessor(source.normals, TINYGLTF_TYPE_VEC3);
        primitive.attributes["COLOR_0"] = addAccessor(source.colors, TINYGLTF_TYPE_VEC4, SHORT);
        // This marks the accessor added just before, so it must directly follow the colours.
        // Readers then take 65535 as 1; joint indices, also 16-bit, must stay plain integers.
        file.accessors.back().normalized = true;
        if (isTextured(material)) primitive.attributes["TEXCOORD_0"] = addAccessor(source.uvs, TINYGLTF_TYPE_VEC2);
        if (figure.skinned) {
            primitive.attributes["JOINTS_0"] = addAccessor(source.joints, TINYGLTF_TYPE_VEC4, SHORT);
            primitive.attributes["WEIGHTS_0"] = addAccessor(source.weights, TINYGLTF_TYPE_VEC4);
        }
        return primitive;
    }

    /// The mesh that a joint's node carries, or -1. Slots are in order of name, so plain colours are in the first.
    int addMesh(int joint) {
        Sculpt own;
        for (const Face& face : figure.sculpt.faces)
            if ((figure.skinned ? 0 : face.corners[0].binding.first) == joint) own.faces.push_back(face);
        if (own.faces.empty()) return -1;
        // Faces are stored relative to their joint, because its node's transform will carry them
        // back.
        own.transform(glm::inverse(figure.joints[size_t(joint)].rest));

        std::map<std::string, Primitive> slots;
        // Faces are cut into a fan around their first corner: one with four corners gives the
        // triangles 0 2 1 and 0 3 2.
        for (Face& face : own.faces) {
            Primitive& slot = slots[face.material];
            // Unused uvs would still count in indexOf() and keep otherwise equal corners apart.
            if (!isTextured(face.material))
                for (Corner& corner : face.corners) corner.uv = Vec2(0);
            // Mirroring turns a triangle over, so its corners go in backwards.
            for (size_t i = 2; i < face.corners.size(); ++i)
                for (size_t corner : {size_t(0), i, i - 1}) slot.indices.push_back(slot.indexOf(face.corners[corner]));
        }
        tinygltf::Mesh mesh;
        for (const auto& [material, slot] : slots) mesh.primitives.push_back(addPrimitive(material, slot));
        file.meshes.push_back(std::move(mesh));
        return int(file.meshes.size()) - 1;
    }

    /// Joint 0 becomes the node that holds what belongs to no other, and stands beside its children.
    void addNode(int index) {
        const Joint& joint = figure.joints[size_t(index)];
        tinygltf::Node node;
        node.name = joint.name;
        node.mesh = addMesh(index);
        if (index > 0) {
            const Vec3 position = mirrored(rest[size_t(index)].position);
            const Vec4 rotation = mirrored(rest[size_t(index)].rotation);
            node.translation = {position.x, position.y, position.z};
            node.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
            if (joint.isGrip) node.scale = {joint.size, joint.size, joint.size};
        }
        // Parents come earlier in the list, so the parent's node already exists when its child is
        // added. Children of joint 0 go to the scene, as joints without a parent do.
        file.nodes.push_back(std::move(node));
        (joint.parent > 0 ? file.nodes[size_t(joint.parent)].children : file.scenes[0].nodes).push_back(index);
    }

    void addSkin() {
        tinygltf::Skin skin;
        std::vector<Mat4> inverses;
        for (const Joint& joint : figure.joints) {
            skin.joints.push_back(int(inverses.size()));
            // The inverse takes a vertex from the model's space into the joint's at rest, from
            // where the posed node moves it.
            inverses.push_back(mirrored(glm::inverse(joint.rest)));
        }
        skin.inverseBindMatrices = addAccessor(inverses, TINYGLTF_TYPE_MAT4);
        file.skins.push_back(std::move(skin));
        // addMesh() gives all faces of a skinned figure to joint 0, so its node is the one to
        // carry the skin.
        file.nodes[0].skin = 0;
    }

    int addTimes(float length, size_t count) {
        const auto [known, isNew] = timeAccessors.emplace(std::pair(length, count), 0);
        if (!isNew) return known->second;
        std::vector<float> times;
        // The count must be at least 2, or this divides by 0. A length of 2 with 61 keys puts them
        // 1/30 of a second apart.
        for (size_t i = 0; i < count; ++i) times.push_back(length * (float(i) / float(count - 1)));
        known->second = addAccessor(times, TINYGLTF_TYPE_SCALAR);
        file.accessors.back().minValues = {0};
        file.accessors.back().maxValues = {length};
        return known->second;
    }

    /// Most tracks stand still in most clips. Each accessor is costly to read, so equal keys are stored once.
    template <class Key>
    int addKeys(const std::vector<Key>& keys) {
        const int type = Key::length() == 4 ? TINYGLTF_TYPE_VEC4 : TINYGLTF_TYPE_VEC3;
        // The type is part of the key because bytes alone are ambiguous: four Vec3 and three Vec4
        // both take 48. The map keeps its own copy of the bytes, as the view ends with the
        // caller's vector.
        const auto [known, isNew] = keyAccessors.emplace(std::pair(type, bytesOf(keys)), 0);
        if (isNew) known->second = addAccessor(keys, type);
        return known->second;
    }

    /// Every clip has a track for whatever any clip moves, so that none is left in another's pose.
    template <class Read>
    void addTrack(const SampledClip& clip, size_t joint, const char* path, Read read) {
        const auto differs = [&](const SampledClip& other, const JointPose& from) {
            return std::ranges::any_of(
                other.frames, [&](const Pose& frame) { return glm::distance(read(frame[joint]), read(from)) > 1e-5f; });
        };
        const auto [moved, isNew] = movedTracks.emplace(std::pair(joint, path), false);
        // The answer covers all clips, so it is worked out once per joint and path and then
        // reused. Tracks that stay at rest everywhere are left out, since the node already holds
        // that value.
        if (isNew) moved->second = std::ranges::any_of(figure.clips, [&](auto& c) { return differs(c, rest[joint]); });
        if (!moved->second) return;

        std::vector<decltype(read(rest[0]))> values;
        for (const Pose& frame : clip.frames) values.push_back(read(frame[joint]));
        // A track that holds still within this clip needs just a first and a last key. This relies
        // on a clip having at least two frames.
        if (!differs(clip, clip.frames[0][joint])) values.resize(2);

        tinygltf::Animation& animation = file.animations.back();
        tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
        channel.sampler = int(animation.samplers.size());
        channel.target_node = int(joint);
        channel.target_path = path;
        tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
        sampler.input = addTimes(clip.length, values.size());
        sampler.output = addKeys(values);
    }

    void addClip(const SampledClip& clip) {
        using Value = tinygltf::Value;
        Value::Array events;
        for (const ClipCall& call : clip.calls)
            events.emplace_back(Value::Object{{"time", Value(double(call.time))}, {"method", Value(call.method)}});
        Value::Object extras{{"loop", Value(clip.loop)}};
        if (!events.empty()) extras["events"] = Value(events);

        // The animation must exist before its tracks: addTrack() appends to the last one.
        file.animations.emplace_back().name = clip.name;
        file.animations.back().extras = Value(extras);
        for (size_t joint = 1; joint < rest.size(); ++joint) {
            addTrack(clip, joint, "translation", [](const JointPose& pose) { return mirrored(pose.position); });
            addTrack(clip, joint, "rotation", [](const JointPose& pose) { return mirrored(pose.rotation); });
            // Scale runs along the joint's own axes, so mirroring leaves it unchanged.
            addTrack(clip, joint, "scale", [](const JointPose& pose) { return pose.scale; });
        }
    }

    const Figure& figure;
    const Pose rest;
    tinygltf::Model file;
    std::map<std::pair<float, size_t>, int> timeAccessors;
    std::map<std::pair<int, std::string>, int> keyAccessors;
    std::map<std::pair<size_t, std::string>, bool> movedTracks;
    bool hasViewOfKeys = false;
};

}  // namespace

std::string writeGlb(const Figure& figure) {
    return Writer(figure).bytes();
}

}  // namespace qm::modelling
