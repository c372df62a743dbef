#include "platform/widgets/sprite_art.h"

#include <map>

#include <fmt/format.h>

#include "platform/core/assets.h"
#include "platform/core/node.h"

namespace qm {

const SpriteArt* SpriteArt::find(std::string_view name) {
    static std::map<std::string, SpriteArt, std::less<>> known;
    if (const auto found = known.find(name); found != known.end()) return &found->second;

    if (name.empty()) return nullptr;
    const auto file = assetPath(fmt::format("sprites/{}.yaml", name));
    if (!std::filesystem::exists(file)) return nullptr;
    const Node measures = Node::load(file);
    const Vec4 slice = measures.at("slice").toVec4();
    SpriteArt art;
    art.stem = name;
    art.units = measures.at("size").toVec2();
    art.rim = {slice[0], slice[1], slice[2], slice[3]};
    return &known.emplace(name, std::move(art)).first->second;
}

const TexturePtr& SpriteArt::texture() const {
    if (!pixels) pixels = Texture::create(Picture::load(assetPath("sprites/" + stem + ".png")), {.mipmaps = true});
    return pixels;
}

}  // namespace qm
