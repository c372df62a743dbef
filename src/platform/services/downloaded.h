#pragma once

#include <optional>
#include <string_view>

#include "platform/render/picture.h"

namespace qm {

// Care for what comes from a server.

/// Whether a name can only mean a file directly inside a folder, and no hidden one.
bool isPlainFileName(std::string_view name);
/// A plain name that ends in ".png", ".jpg" or ".jpeg", in either case.
bool isPictureName(std::string_view name);
/// Nothing unless the bytes are a whole PNG or JPEG of a sane size.
std::optional<Picture> decodePicture(std::string_view bytes);

}  // namespace qm
