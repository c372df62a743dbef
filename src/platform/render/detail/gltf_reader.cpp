#include "platform/render/detail/gltf_reader.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "platform/core/assets.h"
#include "platform/render/draw_list.h"
#include "platform/render/loaded_assets.h"

namespace qm {
namespace {

constexpr Vec4 MIRROR_POINT{-1, 1, 1, 1};
constexpr Vec4 MIRROR_ROTATION{1, -1, -1, 1};

/// Takes a view, so that a check made for every index builds no string until it fails.
void require(bool condition, std::string_view problem) {
    if (!condition) throw std::runtime_error(std::string(problem));
}

Mat4 mirrored(const Mat4& matrix) {
    Mat4 mirror(1);
    mirror[0].x = -1;
    return mirror * matrix * mirror;
}

Vec4 toVec4(std::span<const double> numbers, Vec4 fallback) {
    for (int index = 0; index < std::min(4, int(numbers.size())); ++index) fallback[index] = float(numbers[index]);
    return fallback;
}

Color fromLinear(Vec4 linear) {
    const Vec3 shown = glm::convertLinearToSRGB(Vec3(linear));
    return {shown.r, shown.g, shown.b, linear.a};
}

template <class Stored>
void readNumbers(const unsigned char* bytes, std::size_t count, bool normalized, float* into) {
    for (std::size_t index = 0; index < count; ++index) {
        Stored value;
        std::memcpy(&value, bytes + index * sizeof value, sizeof value);
        into[index] = normalized ? float(double(value) / std::numeric_limits<Stored>::max()) : float(value);
    }
}

/// Converts `count` numbers that lie one after the other.
void readNumbers(const unsigned char* bytes, std::size_t count, const tinygltf::Accessor& accessor, float* into) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return readNumbers<std::int8_t>(bytes, count, accessor.normalized, into);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return readNumbers<std::uint8_t>(bytes, count, accessor.normalized, into);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return readNumbers<std::int16_t>(bytes, count, accessor.normalized, into);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return readNumbers<std::uint16_t>(bytes, count, accessor.normalized, into);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return readNumbers<std::uint32_t>(bytes, count, false, into);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return readNumbers<float>(bytes, count, false, into);
        default: throw std::runtime_error("unknown number type");
    }
}

/// The numbers behind an accessor.
struct Table {
    std::vector<float> numbers;
    std::size_t width = 1;

    std::size_t size() const { return numbers.size() / width; }
    /// The first four numbers of a row; `fallback` fills in for a missing row or column.
    Vec4 row(std::size_t index, Vec4 fallback = Vec4(0)) const {
        if (index >= size()) return fallback;
        for (std::size_t column = 0; column < std::min<std::size_t>(4, width); ++column) {
            fallback[int(column)] = numbers[index * width + column];
        }
        return fallback;
    }
};

class Reader {
public:
    explicit Reader(const tinygltf::Model& source)
        : source(source),
          placeOf(source.nodes.size(), -1),
          keys(LoadedAssets::exists() ? LoadedAssets::get().keys : ownKeys) {}

    Model read() {
        for (const auto& material : source.materials) materials.push_back(readMaterial(material));

        const std::vector<int>& roots = source.scenes.at(std::max(source.defaultScene, 0)).nodes;
        if (roots.empty() || !canStandForModel(roots[0])) model.nodes.emplace_back();
        for (const int root : roots) addNode(root, model.nodes.empty() ? -1 : 0);

        for (std::size_t index = 0; index < source.nodes.size(); ++index) {
            if (placeOf[index] >= 0) addMesh(source.nodes[index], model.nodes[placeOf[index]]);
        }
        for (const auto& animation : source.animations) model.clips.push_back(readClip(animation));
        return std::move(model);
    }

private:
    /// Where an accessor's rows lie in its buffer, checked.
    struct Rows {
        const unsigned char* first;
        std::size_t count, stride, width;
    };

    Rows rowsOf(int index) const {
        const tinygltf::Accessor& accessor = source.accessors.at(index);
        const tinygltf::BufferView& view = source.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& bytes = source.buffers.at(view.buffer).data;
        const int stride = accessor.ByteStride(view);
        require(stride > 0 && std::max({accessor.count, accessor.byteOffset, view.byteOffset}) <= bytes.size(),
                "bad accessor");
        const std::size_t width = tinygltf::GetNumComponentsInType(accessor.type);
        const std::size_t size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        if (accessor.count > 0) {
            require(start + (accessor.count - 1) * stride + size * width <= bytes.size(),
                    "an accessor runs past its buffer");
        }
        return {bytes.data() + start, accessor.count, std::size_t(stride), width};
    }

    Table table(int index) const {
        const tinygltf::Accessor& accessor = source.accessors.at(index);
        const Rows rows = rowsOf(index);
        Table result{std::vector<float>(rows.count * rows.width), rows.width};
        const bool packed = rows.stride == rows.width * tinygltf::GetComponentSizeInBytes(accessor.componentType);
        if (packed) {
            readNumbers(rows.first, rows.count * rows.width, accessor, result.numbers.data());
        } else {
            for (std::size_t row = 0; row < rows.count; ++row) {
                readNumbers(rows.first + row * rows.stride, rows.width, accessor, &result.numbers[row * rows.width]);
            }
        }
        return result;
    }

    /// Vertex numbers, which a float would round beyond 16 million.
    std::vector<std::uint32_t> indices(int index) const {
        const tinygltf::Accessor& accessor = source.accessors.at(index);
        const Rows rows = rowsOf(index);
        require(rows.width == 1, "indices come one to a row");
        std::vector<std::uint32_t> result(rows.count);
        for (std::size_t row = 0; row < rows.count; ++row) {
            const unsigned char* at = rows.first + row * rows.stride;
            switch (accessor.componentType) {
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: result[row] = *at; break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: result[row] = read<std::uint16_t>(at); break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: result[row] = read<std::uint32_t>(at); break;
                default: throw std::runtime_error("indices must be unsigned whole numbers");
            }
        }
        return result;
    }

    template <class Stored>
    static Stored read(const unsigned char* bytes) {
        Stored value;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }

    Table attribute(const tinygltf::Primitive& primitive, const std::string& name) const {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? Table{} : table(found->second);
    }

    TexturePtr readTexture(int index) const {
        const tinygltf::Image& image = source.images.at(source.textures.at(index).source);
        auto picture = Picture::decode(image.image);
        require(picture.has_value(), "damaged texture");
        return Texture::create(std::move(*picture), {.mipmaps = true, .repeat = true});
    }

    MaterialPtr readMaterial(const tinygltf::Material& from) const {
        const auto& surface = from.pbrMetallicRoughness;
        auto material = std::make_shared<Material>();
        material->name = from.name;
        material->blended = from.alphaMode != "OPAQUE";
        material->color = fromLinear(toVec4(surface.baseColorFactor, Vec4(1)));
        if (!material->blended) material->color.a = 1;
        material->emission = fromLinear(toVec4(from.emissiveFactor, Vec4(0, 0, 0, 1)));
        material->unlit = from.extensions.contains("KHR_materials_unlit");
        material->doubleSided = from.doubleSided;
        if (surface.baseColorTexture.index >= 0) material->mainTexture = readTexture(surface.baseColorTexture.index);
        return material;
    }

    static ModelNode readPlacement(const tinygltf::Node& from) {
        ModelNode node;
        node.name = from.name;
        if (from.matrix.size() == 16) {
            const Mat4 matrix = mirrored(Mat4(glm::make_mat4(from.matrix.data())));
            const glm::mat3 axes(matrix);
            node.position = matrix[3];
            node.scale = Vec3(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
            if (glm::determinant(axes) < 0) node.scale.x *= -1;
            node.rotation = glm::mat3(axes[0] / node.scale.x, axes[1] / node.scale.y, axes[2] / node.scale.z);
        } else {
            const Vec4 turn = toVec4(from.rotation, Vec4(0, 0, 0, 1)) * MIRROR_ROTATION;
            node.position = toVec4(from.translation, Vec4(0)) * MIRROR_POINT;
            node.rotation = Quat(turn.w, turn.x, turn.y, turn.z);
            node.scale = toVec4(from.scale, Vec4(1));
        }
        return node;
    }

    /// A rigid node that stays at the origin needs no object of its own.
    bool canStandForModel(int index) const {
        if (source.nodes.at(index).skin >= 0) return false;
        for (const auto& animation : source.animations) {
            for (const auto& channel : animation.channels) {
                if (channel.target_node == index) return false;
            }
        }
        const ModelNode node = readPlacement(source.nodes.at(index));
        return composeMatrix(node.position, node.rotation, node.scale) == Mat4(1);
    }

    void addNode(int index, int parent) {
        require(placeOf.at(index) < 0, "a node has two parents");
        placeOf[index] = int(model.nodes.size());
        ModelNode& node = model.nodes.emplace_back(readPlacement(source.nodes[index]));
        node.parent = parent;
        if (source.nodes[index].skin >= 0 && model.findNode("skin") < 0) node.name = "skin";
        if (node.name.empty()) node.name = fmt::format("node{}", index);
        for (const int child : source.nodes[index].children) addNode(child, placeOf[index]);
    }

    int placed(int index) const {
        require(placeOf.at(index) >= 0, "a bone or animated node is outside the scene");
        return placeOf[index];
    }

    void addVertices(const tinygltf::Primitive& primitive, Mesh& mesh, bool skinned) const {
        const Table positions = attribute(primitive, "POSITION"), normals = attribute(primitive, "NORMAL");
        const Table uvs = attribute(primitive, "TEXCOORD_0"), colors = attribute(primitive, "COLOR_0");
        const Table joints = attribute(primitive, "JOINTS_0"), weights = attribute(primitive, "WEIGHTS_0");
        mesh.vertices.reserve(mesh.vertices.size() + positions.size());
        if (skinned) mesh.skin.reserve(mesh.vertices.capacity());
        // Neighbouring vertices mostly share a face's colour, whose conversion costs more than the rest of a vertex.
        Vec4 lastColor;
        Pixel lastPixel{};
        for (std::size_t index = 0; index < positions.size(); ++index) {
            const Vec4 color = colors.row(index, Vec4(1));
            if (index == 0 || color != lastColor) {
                lastColor = color;
                lastPixel = toPixel(fromLinear(color));
            }
            mesh.vertices.push_back(
                {positions.row(index) * MIRROR_POINT, normals.row(index) * MIRROR_POINT, uvs.row(index), lastPixel});
            if (!skinned) continue;
            const glm::u16vec4 bone(joints.row(index));
            const Vec4 weight = weights.row(index);
            mesh.skin.push_back({{bone.x, bone.y, bone.z, bone.w}, {weight.x, weight.y, weight.z, weight.w}});
        }
    }

    void addPart(const tinygltf::Primitive& primitive, Mesh& mesh, bool skinned) const {
        require(primitive.mode == TINYGLTF_MODE_TRIANGLES && primitive.indices >= 0, "not indexed triangles");
        const std::size_t first = mesh.vertices.size();
        addVertices(primitive, mesh, skinned);
        auto& indices = mesh.parts.emplace_back(this->indices(primitive.indices));
        for (std::uint32_t& index : indices) {
            require(first + index < mesh.vertices.size(), "a triangle has no such vertex");
            index += std::uint32_t(first);
        }
        require(indices.size() % 3 == 0, "an unfinished triangle");
        for (std::size_t corner = 0; corner < indices.size(); corner += 3) {
            std::swap(indices[corner + 1], indices[corner + 2]);
        }
    }

    void addSkin(const tinygltf::Skin& skin, Mesh& mesh, ModelNode& node) const {
        for (const int joint : skin.joints) node.bones.push_back(placed(joint));
        mesh.bindPoses.assign(node.bones.size(), Mat4(1));
        if (skin.inverseBindMatrices < 0) return;
        const Table matrices = table(skin.inverseBindMatrices);
        require(matrices.numbers.size() >= 16 * node.bones.size(), "too few bind poses");
        for (std::size_t bone = 0; bone < node.bones.size(); ++bone) {
            mesh.bindPoses[bone] = mirrored(Mat4(glm::make_mat4(&matrices.numbers[16 * bone])));
        }
    }

    void addMesh(const tinygltf::Node& from, ModelNode& node) const {
        if (from.mesh < 0) return;
        Mesh mesh;
        bool hasNormals = true;
        for (const auto& primitive : source.meshes.at(from.mesh).primitives) {
            addPart(primitive, mesh, from.skin >= 0);
            hasNormals &= primitive.attributes.contains("NORMAL");
            node.materials.push_back(primitive.material < 0 ? Material::standard() : materials.at(primitive.material));
        }
        if (from.skin >= 0) addSkin(source.skins.at(from.skin), mesh, node);
        if (!hasNormals) mesh.recalculateNormals();
        mesh.recalculateBounds();
        node.mesh = std::make_shared<const Mesh>(std::move(mesh));
    }

    Track readTrack(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler) {
        using enum Track::Property;
        Track track;
        track.target = model.nodes[placed(channel.target_node)].name;
        track.property = channel.target_path == "translation" ? Position
                         : channel.target_path == "rotation"  ? Rotation
                                                              : Scale;
        track.stepped = sampler.interpolation == "STEP";

        // A spline stores each value between its two tangents, which are dropped.
        const std::size_t spacing = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        track.times = timesOf(sampler.input);
        track.values = valuesOf(sampler.output, spacing, track.property);
        require(!track.times.empty() && track.values.size() == track.times.size(), "keys and times do not match");
        return track;
    }

    /// The baker stores equal keys once in a file, and the tracks that refer to them share them here too.
    SharedKeys<float> timesOf(int accessor) {
        auto [known, isNew] = timesRead.try_emplace(accessor);
        if (isNew) {
            const Table times = table(accessor);
            std::vector<float> keys(times.size());
            for (std::size_t key = 0; key < keys.size(); ++key) keys[key] = times.row(key).x;
            known->second = this->keys.share(std::move(keys));
        }
        return known->second;
    }

    SharedKeys<Vec4> valuesOf(int accessor, std::size_t spacing, Track::Property property) {
        auto [known, isNew] = valuesRead.try_emplace({accessor, spacing, property});
        if (isNew) {
            const Vec4 mirror = property == Track::Property::Position   ? MIRROR_POINT
                                : property == Track::Property::Rotation ? MIRROR_ROTATION
                                                                        : Vec4(1);
            const Table values = table(accessor);
            require(values.size() % spacing == 0, "keys and times do not match");
            std::vector<Vec4> keys(values.size() / spacing);
            for (std::size_t key = 0; key < keys.size(); ++key) {
                keys[key] = values.row(key * spacing + spacing / 2) * mirror;
            }
            known->second = this->keys.share(std::move(keys));
        }
        return known->second;
    }

    ClipPtr readClip(const tinygltf::Animation& animation) {
        auto clip = std::make_shared<Clip>();
        clip->name = animation.name;
        clip->tracks.reserve(animation.channels.size());
        for (const auto& channel : animation.channels) {
            if (channel.target_path == "weights") continue;
            clip->tracks.push_back(readTrack(channel, animation.samplers.at(channel.sampler)));
            clip->length = std::max(clip->length, clip->tracks.back().times.back());
        }
        const tinygltf::Value& extras = animation.extras;
        clip->loop = extras.Has("loop") && extras.Get("loop").Get<bool>();
        for (int index = 0; extras.Has("events") && index < int(extras.Get("events").ArrayLen()); ++index) {
            const tinygltf::Value& event = extras.Get("events").Get(index);
            require(event.Has("time") && event.Has("method"), "an event needs a time and a method");
            clip->events.push_back(
                {float(event.Get("time").GetNumberAsDouble()), event.Get("method").Get<std::string>()});
        }
        std::ranges::stable_sort(clip->events, {}, &ClipEvent::time);
        return clip;
    }

    const tinygltf::Model& source;
    std::vector<int> placeOf;  ///< each source node's index in the model
    std::vector<MaterialPtr> materials;
    Model model;
    KeyPool ownKeys;  ///< without a running engine
    KeyPool& keys;
    std::map<int, SharedKeys<float>> timesRead;
    std::map<std::tuple<int, std::size_t, Track::Property>, SharedKeys<Vec4>> valuesRead;
};

bool keepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

}  // namespace

Model readGltf(const std::filesystem::path& file) {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(keepEncoded, nullptr);
    tinygltf::Model source;
    std::string error, warning;
    const std::string bytes = readAsset(file);
    const bool loaded = loader.LoadBinaryFromMemory(&source, &error, &warning,
                                                    reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    require(loaded, error);
    return Reader(source).read();
}

}  // namespace qm
