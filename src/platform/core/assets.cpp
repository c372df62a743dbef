#include "platform/core/assets.h"

#include "platform/core/files.h"

namespace qm {
namespace {

std::filesystem::path& assetFolder() {
    static std::filesystem::path folder = [] {
        const std::filesystem::path prefix = programFolder().parent_path();
        const std::filesystem::path installed = prefix / "share/quillmoss";
        return std::filesystem::exists(installed) ? installed : prefix / "assets";
    }();
    return folder;
}

}  // namespace

std::filesystem::path assetPath(const std::filesystem::path& relative) {
    return assetFolder() / relative;
}

void setAssetFolder(std::filesystem::path folder) {
    assetFolder() = std::move(folder);
}

}  // namespace qm
