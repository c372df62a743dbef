/*
 * Holds a picture in main memory until it has been uploaded, then drops the pixels if `again` can
 * make them anew. `changedRows` carries what is still to upload: construction, `readLater` and
 * `replace` mark the whole height, `update` widens the range, and `takeChangedRows` empties it.
 * `uploaded` has to come after that, since it keeps the pixels while rows are pending. `picture`
 * brings dropped pixels back on demand.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/render/loaded_assets.h"

namespace qm {

Texture::Texture(Picture picture, Sampling sampling, std::string name)
    : image(std::move(picture)),
      columns(image.width()),
      rows(image.height()),
      how(sampling),
      label(std::move(name)),
      changedRows(0, image.height()) {}

TexturePtr Texture::create(Picture picture, Sampling sampling) {
    return std::make_shared<Texture>(std::move(picture), sampling);
}

TexturePtr Texture::read(const std::filesystem::path& file, Picture picture, Sampling sampling, std::string name) {
    auto texture = std::make_shared<Texture>(std::move(picture), sampling, std::move(name));
    texture->again = [file] { return Picture::load(file); };
    return texture;
}

TexturePtr Texture::drawn(Picture picture, std::function<Picture()> drawAgain, Sampling sampling) {
    auto texture = std::make_shared<Texture>(std::move(picture), sampling);
    texture->again = std::move(drawAgain);
    return texture;
}

TexturePtr Texture::readLater(const std::filesystem::path& file, std::pair<int, int> size, Sampling sampling,
                              std::string name) {
    auto texture = read(file, Picture(), sampling, std::move(name));
    // The empty picture left the size and the changed rows at 0; without these lines `picture`
    // would not load the file and no row would count as changed.
    std::tie(texture->columns, texture->rows) = size;
    texture->changedRows = {0, texture->rows};
    return texture;
}

const Picture& Texture::picture() const {
    if (image.empty() && columns > 0 && rows > 0 && again) {
        try {
            image = again();
        } catch (const std::exception& damage) {
            logError("{}", damage.what());
        }
        // A failed read, or a picture of another size, ends as a blank one that fits `columns` and
        // `rows`.
        if (image.width() != columns || image.height() != rows) image = Picture(columns, rows);
    }
    return image;
}

void Texture::uploaded() {
    // The card keeps its own copy, and most pictures are never read again: a level's would take some 20 MiB twice.
    if (again && changedRows.first == changedRows.second) image = Picture();
}

TexturePtr Texture::find(std::string_view name) {
    return LoadedAssets::find(&LoadedAssets::textures, name, [name]() -> TexturePtr {
        const auto file = assetPath(fmt::format("textures/{}.png", name));
        if (!std::filesystem::exists(file)) return nullptr;
        const Sampling onModels{.mipmaps = true, .repeat = true};
        return readLater(file, Picture::measurePng(file), onModels, std::string(name));
    });
}

void Texture::update(const Picture& patch, int x, int y) {
    // Dropped pixels must be back before the patch is pasted. `again` goes afterwards, as it would
    // make the picture without the patch.
    picture();
    image.paste(patch, x, y);
    again = nullptr;
    const int first = std::clamp(y, 0, height());
    const int last = std::clamp(y + patch.height(), 0, height());
    const bool clean = changedRows.first == changedRows.second;
    // One range covers both changes: pending rows [10, 20) and a patch of 8 rows at y = 60 in a
    // height of 64 give [10, 64).
    changedRows = {clean ? first : std::min(first, changedRows.first), std::max(last, changedRows.second)};
}

void Texture::replace(Picture picture, std::function<Picture()> drawAgain) {
    image = std::move(picture);
    columns = image.width();
    rows = image.height();
    again = std::move(drawAgain);
    changedRows = {0, height()};
}

std::pair<int, int> Texture::takeChangedRows() {
    return std::exchange(changedRows, {0, 0});
}

}  // namespace qm
