#include "platform/render/texture.h"

#include <algorithm>
#include <map>
#include <utility>

#include "platform/core/assets.h"

namespace qm {

Texture::Texture(Picture picture, Sampling sampling, std::string name)
    : image(std::move(picture)), how(sampling), label(std::move(name)), changedRows(0, image.height()) {}

TexturePtr Texture::create(Picture picture, Sampling sampling) {
    return std::make_shared<Texture>(std::move(picture), sampling);
}

TexturePtr Texture::find(std::string_view name) {
    static std::map<std::string, TexturePtr, std::less<>> loaded;
    if (const auto found = loaded.find(name); found != loaded.end()) {
        return found->second;
    }
    const auto file = assetPath(fmt::format("textures/{}.png", name));
    if (!std::filesystem::exists(file)) {
        return nullptr;
    }
    const Sampling onModels{.mipmaps = true, .repeat = true};
    return loaded[std::string(name)] = std::make_shared<Texture>(Picture::load(file), onModels, std::string(name));
}

void Texture::update(const Picture& patch, int x, int y) {
    image.paste(patch, x, y);
    const int first = std::clamp(y, 0, height());
    const int last = std::clamp(y + patch.height(), 0, height());
    const bool clean = changedRows.first == changedRows.second;
    changedRows = {clean ? first : std::min(first, changedRows.first), std::max(last, changedRows.second)};
}

void Texture::replace(Picture picture) {
    image = std::move(picture);
    changedRows = {0, height()};
}

std::pair<int, int> Texture::takeChangedRows() {
    return std::exchange(changedRows, {0, 0});
}

}  // namespace qm
