#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/widgets/sprite_art.h"

namespace qm {

class Node;

/// A sprite as the game gets it.
struct PaintedSprite {
    std::string name;
    Vec2 size{0};
    Insets slice;
    Picture picture;
};

/// Paints an SVG file and the variants that the `data-` attributes of its root element ask for.
std::vector<PaintedSprite> paintSprites(const std::filesystem::path& file, const Node& hues);

}  // namespace qm
