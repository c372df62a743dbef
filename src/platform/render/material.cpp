/*
 * Turns YAML maps into materials. A lookup goes through the running engine's cache, then the
 * definitions read from the materials folder, then the textures. Tables of keys tie each YAML name
 * to a field and a conversion, and one generic reader applies them to materials and skies alike. A
 * key that the data leaves out keeps the default given in the struct.
 */
#include "platform/render/material.h"

#include <algorithm>
#include <array>

#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/core/node.h"
#include "platform/render/loaded_assets.h"

namespace qm {
namespace {

using Definitions = LoadedAssets::ByName<Node>;

// All files of the folder share one set of names. The values stay unread nodes here, so a wrong
// field inside a definition is reported only once that material is read.
Definitions readDefinitions(const std::filesystem::path& folder) {
    Definitions all;
    for (const auto& file : listFiles(folder, ".yaml")) {
        const Node materials = Node::load(file);
        for (const auto& [key, value] : materials.entries()) {
            // emplace keeps the first entry and reports false for a taken name, whether the two
            // stand in one file or in two.
            if (!all.emplace(key.text(), value).second) {
                throw key.error(fmt::format("there already is a material \"{}\"", key.text()));
            }
        }
    }
    return all;
}

/// The sources of the materials, kept by the running engine; without one, read into `unkept`.
const Definitions& definitions(Definitions& unkept) {
    const auto folder = assetPath("materials");
    // The result refers to the caller's `unkept` here, so that object must live as long as the
    // reference is used.
    if (!LoadedAssets::exists()) return unkept = readDefinitions(folder);
    auto& byFolder = LoadedAssets::get().materialSources;
    if (const auto found = byFolder.find(folder); found != byFolder.end()) return found->second;
    // The right side is evaluated first, so a throw while reading leaves no empty entry that later
    // calls would take for the folder's contents.
    return byFolder[folder] = readDefinitions(folder);
}

TexturePtr readTexture(const Node& node) {
    TexturePtr texture = Texture::find(node.text());
    if (!texture) throw node.error(fmt::format("unknown texture \"{}\"", node.text()));
    return texture;
}

/// A key of a material's data, and how it sets its field of a `T`.
template <class T>
struct Key {
    std::string_view name;
    // A plain function pointer, so that keys for fields of different types fit in one constexpr
    // array.
    void (*read)(const Node& value, T& into);
};

// Takes the class out of a member pointer's type: for `&Sky::zenith`, a `Color Sky::*`, Owner is
// Sky.
template <class Member>
struct MemberOf;
template <class Class, class V>
struct MemberOf<V Class::*> {
    using Owner = Class;
};

/// The key that `CONVERT` reads into `MEMBER`.
template <auto MEMBER, auto CONVERT>
constexpr auto key(std::string_view name) {
    using Owner = typename MemberOf<decltype(MEMBER)>::Owner;
    // MEMBER and CONVERT are template arguments, so the lambda captures nothing and converts to a
    // function pointer. std::invoke takes methods of Node and free functions such as readTexture
    // alike.
    return Key<Owner>{name, [](const Node& value, Owner& into) { into.*MEMBER = std::invoke(CONVERT, value); }};
}

/// Sets each field whose key the map has, and throws for a key that is not one of them.
template <class T, std::size_t N>
void readKeys(const Node& map, T& into, const std::array<Key<T>, N>& keys) {
    std::array<std::string_view, N> names;
    std::ranges::transform(keys, names.begin(), &Key<T>::name);
    // The loop below asks only for known names and would pass over a misspelt key in silence, so
    // the check has to come first.
    map.allowKeys(names);
    for (const Key<T>& known : keys) {
        if (map.has(known.name)) known.read(map[known.name], into);
    }
}

constexpr std::array SKY_KEYS{
    key<&Sky::zenith, &Node::toColor>("zenith"),
    key<&Sky::horizon, &Node::toColor>("horizon"),
    key<&Sky::cloudColor, &Node::toColor>("cloudColor"),
    key<&Sky::clouds, &Node::toInt>("clouds"),
    key<&Sky::stars, &Node::toInt>("stars"),
    key<&Sky::lightFromAbove, &Node::toVec3>("lightFromAbove"),
    key<&Sky::lightFromBelow, &Node::toVec3>("lightFromBelow"),
    key<&Sky::paleness, &Node::toFloat>("paleness"),
};

Sky readSky(const Node& node) {
    Sky sky;
    readKeys(node, sky, SKY_KEYS);
    return sky;
}

constexpr std::array MATERIAL_KEYS{
    key<&Material::color, &Node::toColor>("color"),
    key<&Material::emission, &Node::toColor>("emission"),
    key<&Material::rim, &Node::toColor>("rim"),
    key<&Material::pulse, &Node::toFloat>("pulse"),
    key<&Material::mainTexture, readTexture>("texture"),
    key<&Material::textureOffset, &Node::toVec2>("textureOffset"),
    key<&Material::textureScale, &Node::toVec2>("textureScale"),
    key<&Material::vertexColors, &Node::toBool>("vertexColors"),
    key<&Material::unlit, &Node::toBool>("unlit"),
    key<&Material::blended, &Node::toBool>("blended"),
    key<&Material::additive, &Node::toBool>("additive"),
    key<&Material::doubleSided, &Node::toBool>("doubleSided"),
    key<&Material::sky, readSky>("sky"),
};

}  // namespace

Material Material::read(std::string name, const Node& node) {
    Material material;
    material.name = std::move(name);
    readKeys(node, material, MATERIAL_KEYS);
    return material;
}

MaterialPtr Material::find(std::string_view name) {
    // Tested before the cache and the files, so a definition named "standard" cannot take the
    // place of the built-in one.
    if (name == standard()->name) return standard();
    // A null result is not cached, so an unknown name is searched for again at each call.
    return LoadedAssets::find(&LoadedAssets::materials, name, [name]() -> MaterialPtr {
        Material material;
        material.name = name;
        Definitions unkept;
        const Definitions& all = definitions(unkept);
        if (const auto found = all.find(name); found != all.end()) {
            material = read(found->first, found->second);
        } else if (material.mainTexture = Texture::find(name); !material.mainTexture) {
            return nullptr;
        }
        return std::make_shared<Material>(std::move(material));
    });
}

// Made once, at the first call. All callers get the same object, so others can recognise it by
// comparing pointers, as shareMaterials does.
const MaterialPtr& Material::standard() {
    static const MaterialPtr white = [] {
        auto material = std::make_shared<Material>();
        material->name = "standard";
        return material;
    }();
    return white;
}

// The names come sorted, as the definitions are in a map. Materials made from a bare texture are
// not among them.
std::vector<std::string> Material::names() {
    std::vector<std::string> names;
    Definitions unkept;
    for (const auto& [name, definition] : definitions(unkept)) names.push_back(name);
    return names;
}

}  // namespace qm
