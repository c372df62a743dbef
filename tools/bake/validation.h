#pragma once

#include <filesystem>

namespace qm {

/// Assembles every prefab and scene of a source folder against the baked assets, without running any of it, and logs
/// each mistake. True when there is none.
bool validateScenes(const std::filesystem::path& sources);

}  // namespace qm
