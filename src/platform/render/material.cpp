#include "platform/render/material.h"

#include "platform/core/assets.h"
#include "platform/core/files.h"
#include "platform/core/node.h"
#include "platform/render/loaded_assets.h"

namespace qm {
namespace {

using Definitions = LoadedAssets::ByName<Node>;

Definitions readDefinitions(const std::filesystem::path& folder) {
    Definitions all;
    for (const auto& file : listFiles(folder, ".yaml")) {
        const Node materials = Node::load(file);
        for (const auto& [key, value] : materials.entries()) {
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
    if (!LoadedAssets::exists()) return unkept = readDefinitions(folder);
    auto& byFolder = LoadedAssets::get().materialSources;
    if (const auto found = byFolder.find(folder); found != byFolder.end()) return found->second;
    return byFolder[folder] = readDefinitions(folder);
}

TexturePtr readTexture(const Node& node) {
    TexturePtr texture = Texture::find(node.text());
    if (!texture) throw node.error(fmt::format("unknown texture \"{}\"", node.text()));
    return texture;
}

/// Reads `key` into `field` when the map has it.
void readField(const Node& map, std::string_view key, auto& field, auto convert) {
    if (map.has(key)) field = std::invoke(convert, map[key]);
}

Sky readSky(const Node& node) {
    node.allowKeys(
        {"zenith", "horizon", "cloudColor", "clouds", "stars", "lightFromAbove", "lightFromBelow", "paleness"});
    Sky sky;
    readField(node, "zenith", sky.zenith, &Node::toColor);
    readField(node, "horizon", sky.horizon, &Node::toColor);
    readField(node, "cloudColor", sky.cloudColor, &Node::toColor);
    readField(node, "clouds", sky.clouds, &Node::toInt);
    readField(node, "stars", sky.stars, &Node::toInt);
    readField(node, "lightFromAbove", sky.lightFromAbove, &Node::toVec3);
    readField(node, "lightFromBelow", sky.lightFromBelow, &Node::toVec3);
    readField(node, "paleness", sky.paleness, &Node::toFloat);
    return sky;
}

}  // namespace

Material Material::read(std::string name, const Node& node) {
    node.allowKeys({"color", "emission", "rim", "pulse", "texture", "textureOffset", "textureScale", "vertexColors",
                    "unlit", "blended", "additive", "doubleSided", "sky"});
    Material material;
    material.name = std::move(name);
    readField(node, "color", material.color, &Node::toColor);
    readField(node, "emission", material.emission, &Node::toColor);
    readField(node, "rim", material.rim, &Node::toColor);
    readField(node, "pulse", material.pulse, &Node::toFloat);
    readField(node, "texture", material.mainTexture, readTexture);
    readField(node, "textureOffset", material.textureOffset, &Node::toVec2);
    readField(node, "textureScale", material.textureScale, &Node::toVec2);
    readField(node, "vertexColors", material.vertexColors, &Node::toBool);
    readField(node, "unlit", material.unlit, &Node::toBool);
    readField(node, "blended", material.blended, &Node::toBool);
    readField(node, "additive", material.additive, &Node::toBool);
    readField(node, "doubleSided", material.doubleSided, &Node::toBool);
    readField(node, "sky", material.sky, readSky);
    return material;
}

MaterialPtr Material::find(std::string_view name) {
    if (name == standard()->name) return standard();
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

const MaterialPtr& Material::standard() {
    static const MaterialPtr white = [] {
        auto material = std::make_shared<Material>();
        material->name = "standard";
        return material;
    }();
    return white;
}

std::vector<std::string> Material::names() {
    std::vector<std::string> names;
    Definitions unkept;
    for (const auto& [name, definition] : definitions(unkept)) names.push_back(name);
    return names;
}

}  // namespace qm
