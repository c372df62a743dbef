/*
 * Resolves a node to a shared asset by its name; a material may also be a tint or a map of its own
 * fields.
 */
#include "platform/render/asset_codecs.h"

#include <fmt/format.h>

#include "platform/render/loaded_assets.h"

namespace qm::detail {
namespace {

template <class Asset>
auto findNamed(const Node& node, std::string_view kind) -> decltype(Asset::find("")) {
    // The only way to a null result, since a name that finds nothing throws.
    if (node.text().empty()) return nullptr;
    auto asset = Asset::find(node.text());
    if (!asset) throw node.error(fmt::format("unknown {} '{}'", kind, node.text()));
    return asset;
}

MaterialPtr tint(const Node& color) {
    return LoadedAssets::find(&LoadedAssets::tints, color.text(), [&color] {
        return std::make_shared<Material>(Material{.name = color.text(), .color = color.toColor()});
    });
}

}  // namespace

ClipPtr parseClip(const Node& node) {
    return findNamed<Clip>(node, "clip");
}

MaterialPtr parseMaterial(const Node& node) {
    // Builds a new material on each call, so two maps with equal fields do not share one, unlike
    // materials found by name.
    if (node.isMap()) return std::make_shared<Material>(Material::read("", node));
    return node.text().starts_with('#') ? tint(node) : findNamed<Material>(node, "material");
}

ModelPtr parseModel(const Node& node) {
    return findNamed<Model>(node, "model");
}

TexturePtr parseTexture(const Node& node) {
    return findNamed<Texture>(node, "texture");
}

}  // namespace qm::detail
