/*
 * Gets a pack from its folder, or else over HTTP. The caller holds a shared `PackLoad` from the
 * start, which a posted task or the later HTTP response fills in. A downloaded archive is written
 * to the folder only once it has opened as a pack.
 */
#include "platform/services/packs/pack_cache.h"

#include "platform/core/files.h"
#include "platform/core/log.h"
#include "platform/http/http.h"
#include "platform/scene/runtime.h"
#include "platform/services/downloaded.h"

namespace qm {
namespace {

PackLoad open(std::string_view archive) {
    try {
        return {true, std::make_shared<AssetPack>(archive), ""};
    } catch (const std::runtime_error& problem) {
        return {true, nullptr, problem.what()};
    }
}

}  // namespace

std::shared_ptr<const PackLoad> PackCache::loadOrDownload(const std::string& address, const std::string& fileName,
                                                          int version) {
    const auto load = std::make_shared<PackLoad>();
    runtime().post([=, this] {
        // The name becomes part of a path and of a URL, so it is checked before either is built.
        if (!isPlainFileName(fileName)) {
            *load = {true, nullptr, "not the name of a pack"};
            return;
        }
        const std::filesystem::path file = folder / fileName / std::to_string(version);
        // Without a folder or a readable file the archive is empty, which fails to open like a
        // damaged one, and the download follows.
        if (const PackLoad cached = open(folder.empty() ? "" : readFile(file).value_or("")); cached.pack) {
            *load = cached;
            return;
        }
        http().send({.url = address + fileName}, [=, this](const HttpResponse& response) {
            *load = response.error.empty() ? open(response.body) : PackLoad{true, nullptr, response.error};
            if (load->pack) keep(file, response.body);
        });
    });
    return load;
}

void PackCache::keep(const std::filesystem::path& file, std::string_view archive) const {
    if (folder.empty()) return;
    std::error_code ignored;
    // The parent is the folder of this pack's name, so its other versions go too.
    std::filesystem::remove_all(file.parent_path(), ignored);
    if (!writeFile(file, archive)) logWarning("Cannot keep the pack {}", file.string());
}

void PackCache::clear() {
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

}  // namespace qm
