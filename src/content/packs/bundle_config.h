#pragma once

#include <string>
#include <vector>

namespace qm {

struct BundleWithVersion {
    std::string name;
    /// Raise it when the pack changes: another version replaces the cached copy.
    int version = 0;
};

/// The content packs. They are fetched only with `ConfigData::REQUIRES_ASSET_BUNDLES`.
class BundleConfig {
public:
    static inline std::vector<BundleWithVersion> PRIMARY_BUNDLES = {{"FirstBundle", 5}};
    static inline std::vector<BundleWithVersion> SECONDARY_BUNDLES = {{"SoundBundle", 1}, {"ThirdBundle", 2}};
    /// Real seconds for which the packs may hold up the start.
    static constexpr float maxTimeForDownloadPrimary = 10;
};

}  // namespace qm
