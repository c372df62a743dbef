#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/service.h"
#include "platform/services/packs/asset_pack.h"

namespace qm {

/// A pack on its way, for a routine to poll. It ends with either a pack or an error.
struct PackLoad {
    bool done = false;
    AssetPackPtr pack;
    std::string error;
};

/// Downloads packs, and keeps one version of each as "<name>/<version>" in its folder. Only a sound pack is kept, and
/// a kept one that has gone bad is fetched again.
class PackCache : public Service<PackCache> {
public:
    /// Without a folder it keeps nothing.
    explicit PackCache(std::filesystem::path folder) : folder(std::move(folder)) {}

    bool isReady() const { return true; }
    /// The pack at `address` + `fileName`. A name that is not a plain file name is an error.
    std::shared_ptr<const PackLoad> loadOrDownload(const std::string& address, const std::string& fileName,
                                                   int version);
    void clear();

private:
    void keep(const std::filesystem::path& file, std::string_view archive) const;

    std::filesystem::path folder;
};

inline PackCache& packCache() {
    return PackCache::get();
}

}  // namespace qm
