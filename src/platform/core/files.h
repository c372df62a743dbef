#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Writes through a temporary name, so that the file is whole or untouched, and creates its folder.
[[nodiscard]] bool writeFile(const std::filesystem::path& file, std::string_view bytes);

/// Takes from other users every right to a file or folder that is there, following no link. False when they keep
/// some. A shared folder (one with the sticky bit, such as /tmp) or another user's is left as it is.
bool keepPrivate(const std::filesystem::path& path);

/// The files at any depth below a folder whose names end in `extension`, sorted. None when the folder is missing.
std::vector<std::filesystem::path> listFiles(const std::filesystem::path& folder, std::string_view extension = "");

/// The folder that holds the running program.
std::filesystem::path programFolder();

}  // namespace qm
