/*
 * Finds sprites by name and keeps them in a map: the measures are read from a YAML file at the
 * first `find`, the pixels from a PNG at the first `texture`. `texture` sets `asked` and
 * `forgetUnused` clears it, which decides whose pixels go. The measures stay in the map.
 */
#include "platform/widgets/sprite_art.h"

#include <map>
#include <utility>

#include <fmt/format.h>

#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/core/node.h"
#include "platform/render/prefetch.h"
#include "platform/widgets/widgets.h"

namespace qm {
namespace {

TexturePtr textureOrBlank(const std::filesystem::path& file) {
    const Sampling sampling{.mipmaps = true};
    try {
        return Texture::read(file, Picture::load(file), sampling);
    } catch (const std::exception& damage) {
        logError("{}", damage.what());
        // A blank texture fills `pixels`, so a damaged file is not read and logged again at each
        // draw.
        return Texture::create(Picture(1, 1), sampling);
    }
}

}  // namespace

/// Those of the running engine; without one, those of the process.
std::map<std::string, SpriteArt, std::less<>>& SpriteArt::all() {
    static std::map<std::string, SpriteArt, std::less<>> unkept;
    return Widgets::exists() ? Widgets::get().spriteArt : unkept;
}

const SpriteArt* SpriteArt::find(std::string_view name) {
    auto& known = all();
    if (const auto found = known.find(name); found != known.end()) return &found->second;

    if (name.empty()) return nullptr;
    const auto file = assetPath(fmt::format("sprites/{}.yaml", name));
    if (!std::filesystem::exists(file)) return nullptr;
    SpriteArt art;
    art.stem = name;
    try {
        const Node measures = Node::load(file);
        const Vec4 slice = measures.at("slice").toVec4();
        art.units = measures.at("size").toVec2();
        // Set last, so a bad size leaves the rim at 0 as well.
        art.rim = {slice[0], slice[1], slice[2], slice[3]};
    } catch (const std::exception& damage) {
        // Kept all the same, as a plain picture: it is asked for in every frame.
        logError("{}", damage.what());
        art.units = Vec2(1);
    }
    // A map does not move its entries when others are added, so the pointer stays good through
    // later finds.
    return &known.emplace(name, std::move(art)).first->second;
}

const TexturePtr& SpriteArt::texture() const {
    asked = true;
    if (!pixels) pixels = textureOrBlank(assetPath("sprites/" + stem + ".png"));
    return pixels;
}

void SpriteArt::readAhead() const {
    // `asked` is left alone, so reading ahead does not count as use.
    if (!pixels) Prefetch::readForLater(assetPath("sprites/" + stem + ".png"));
}

void SpriteArt::forgetUnused() {
    for (auto& [name, art] : all()) {
        // Art used once survives the next call, which clears its flag, and loses its pixels at the
        // one after.
        if (!std::exchange(art.asked, false)) art.pixels.reset();
    }
}

}  // namespace qm
