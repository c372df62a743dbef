#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace qm {

/// The names that objects with a `FracturedModel` give as their `Model` or their parameter `model`. It reads the
/// sources as they are written, since they cannot be loaded before their chunks are baked; what it misses fails
/// validation until it is listed in assets/chunks.
std::set<std::string> findBreakableModels(const std::filesystem::path& prefabs, const std::filesystem::path& scenes);

}  // namespace qm
