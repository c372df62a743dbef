#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace qm {

/// Named textures from a download. The file is a plain tar archive of PNG and JPEG files, each named after its texture.
/// It is only ever read in memory, and holds nothing that runs.
class AssetPack {
public:
    /// Throws, saying why, for an archive that is cut off or damaged, is too large, or holds anything else.
    explicit AssetPack(std::string_view archive);
    /// The archive of these files, by name.
    static std::string write(const std::map<std::string, std::string>& files);

    /// Null when it has none of that name.
    TexturePtr find(std::string_view name) const;

private:
    std::map<std::string, TexturePtr, std::less<>> textures;
};

using AssetPackPtr = std::shared_ptr<const AssetPack>;

}  // namespace qm
