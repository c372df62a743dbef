#pragma once

#include <filesystem>

namespace qm {

/// The path of a baked asset, such as `assetPath("sounds/bark.wav")`. The assets are found from the program's own
/// place: `../assets` in a build folder, `../share/quillmoss` when installed.
std::filesystem::path assetPath(const std::filesystem::path& relative);

/// Reads assets from another folder from now on.
void setAssetFolder(std::filesystem::path folder);

}  // namespace qm
