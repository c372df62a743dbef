#pragma once

#include <filesystem>
#include <string>

namespace qm {

/// The path of a baked asset, such as `assetPath("sounds/bark.wav")`. The assets are found from the program's own
/// place: `../assets` in a build folder, `../share/games/quillmoss` when installed. Not `../share/quillmoss`: installed
/// into ~/.local, that would be the data folder, and removing the game would take the saves along.
std::filesystem::path assetPath(const std::filesystem::path& relative);

/// An installed game may hold a large asset packed, as NAME.zst. These two take the plain name in either case.
bool assetExists(const std::filesystem::path& file);
/// Throws when the file is missing or cannot be unpacked.
std::string readAsset(const std::filesystem::path& file);

/// Reads assets from another folder from now on.
void setAssetFolder(std::filesystem::path folder);

}  // namespace qm
