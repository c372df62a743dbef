#include "platform/render/asset_codecs.h"

#include <fmt/format.h>

namespace qm::detail {
namespace {

template <class Asset>
auto findNamed(const Node& node, std::string_view kind) -> decltype(Asset::find("")) {
    if (node.text().empty()) return nullptr;
    auto asset = Asset::find(node.text());
    if (!asset) throw node.error(fmt::format("unknown {} '{}'", kind, node.text()));
    return asset;
}

/// Shared by colour, so that equally tinted props are still drawn together.
MaterialPtr tint(const Node& color) {
    static std::map<std::string, MaterialPtr> tints;
    MaterialPtr& material = tints[color.text()];
    if (!material) material = std::make_shared<Material>(Material{.name = color.text(), .color = color.toColor()});
    return material;
}

}  // namespace

ClipPtr parseClip(const Node& node) {
    return findNamed<Clip>(node, "clip");
}

MaterialPtr parseMaterial(const Node& node) {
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
