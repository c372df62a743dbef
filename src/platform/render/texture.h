#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/picture.h"

namespace qm {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// How a texture is read between and beyond its pixels.
struct Sampling {
    bool mipmaps = false;  ///< for pictures that are drawn much smaller than they are
    bool repeat = false;
};

/// A picture that can be drawn with. It is uploaded when first drawn, so it also works while drawing is off.
/// Texture coordinates run from (0, 0) at the top-left corner to (1, 1) at the bottom-right.
class Texture {
public:
    explicit Texture(Picture picture, Sampling sampling = {}, std::string name = {});

    static TexturePtr create(Picture picture, Sampling sampling = {});
    /// A texture of pictures that `file` holds, which lets go of its pixels once the card has them and reads them
    /// again if they are asked for.
    static TexturePtr read(const std::filesystem::path& file, Picture picture, Sampling sampling = {},
                           std::string name = {});
    /// The same, but the pixels are read only once they are asked for: some textures are named and never drawn.
    /// `size` is the picture's, as the file tells.
    static TexturePtr readLater(const std::filesystem::path& file, std::pair<int, int> size, Sampling sampling = {},
                                std::string name = {});
    /// A texture of a picture that `drawAgain` makes anew, so that it too lets go of its pixels once the card has them.
    static TexturePtr drawn(Picture picture, std::function<Picture()> drawAgain, Sampling sampling = {});
    /// The shared texture of the baked file `textures/<name>.png`; null when there is none.
    static TexturePtr find(std::string_view name);

    const std::string& name() const { return label; }
    int width() const { return columns; }
    int height() const { return rows; }
    const Picture& picture() const;
    Sampling sampling() const { return how; }

    /// Overwrites the region whose top-left corner is (x, y).
    void update(const Picture& patch, int x, int y);
    /// Replaces the whole picture, whose size may change; `drawAgain`, if any, makes it anew.
    void replace(Picture picture, std::function<Picture()> drawAgain = {});

    /// Whether the pixels are in main memory now, and not only on the card or in the file.
    bool holdsPixels() const { return !image.empty(); }

    /// The rows [first, last) changed since the previous call. For the painter only.
    std::pair<int, int> takeChangedRows();
    /// The card has all the pixels now. For the painter only.
    void uploaded();

private:
    mutable Picture image;
    int columns = 0;
    int rows = 0;
    /// Makes the pixels anew once they have been let go of: from a file, or as they were drawn. None for a picture that
    /// was changed in place, which is kept.
    std::function<Picture()> again;
    Sampling how;
    std::string label;
    std::pair<int, int> changedRows;
};

}  // namespace qm
