#pragma once

#include <string>
#include <vector>

namespace qm {

/// What an engine has read from the assets, by name.
struct AssetNames {
    std::vector<std::string> models;
    std::vector<std::string> clips;
    std::vector<std::string> textures;
    std::vector<std::string> materials;
    std::vector<std::string> scenes;
    std::vector<std::string> prefabs;
};

/// Adds what the running engine has read to `assetsReadHere`. A playthrough does so as it ends.
void noteAssetsRead();
/// All that the engines of this process have read.
const AssetNames& assetsReadHere();

/// Reads those assets with no engine running, each as an engine reads it on first use, and keeps them for the engines
/// that start in the processes forked from this one: each of those is given its own copy of what was read. What was
/// kept before stays, and is not read again.
void keepAssets(const AssetNames& names);
/// Gives the engine that has just started what `keepAssets` kept, if anything, before it looks anything up.
void handOverKeptAssets();

}  // namespace qm
