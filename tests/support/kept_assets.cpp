#include "support/kept_assets.h"

#include <algorithm>
#include <optional>

#include "platform/animation/clip.h"
#include "platform/render/loaded_assets.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/texture.h"

namespace qm {
namespace {

/// Each entry only depends on its name, so what is read in advance is what the engine would have read itself.
struct Kept {
    LoadedAssets::ByName<ModelPtr> models;
    LoadedAssets::ByName<ClipPtr> clips;
    LoadedAssets::ByName<TexturePtr> textures;
    LoadedAssets::ByName<MaterialPtr> materials;
    std::map<std::filesystem::path, LoadedAssets::ByName<Node>> materialSources;
};

std::optional<Kept>& kept() {
    static std::optional<Kept> assets;
    return assets;
}

AssetNames& readHere() {
    static AssetNames names;
    return names;
}

template <class Map>
void note(const Map& loaded, std::vector<std::string>& names) {
    for (const auto& entry : loaded) {
        if (std::ranges::find(names, entry.first) == names.end()) names.push_back(entry.first);
    }
}

/// Leaves what the engine has read already as it is.
template <class Map>
void add(const Map& from, Map& to) {
    to.insert(from.begin(), from.end());
}

}  // namespace

void noteAssetsRead() {
    const LoadedAssets& loaded = LoadedAssets::get();
    note(loaded.models, readHere().models);
    note(loaded.clips, readHere().clips);
    note(loaded.textures, readHere().textures);
    note(loaded.materials, readHere().materials);
}

const AssetNames& assetsReadHere() {
    return readHere();
}

void keepAssets(const AssetNames& names) {
    LoadedAssets reading;
    // What is kept already is found there, and not read again.
    if (kept()) {
        reading.models = kept()->models;
        reading.clips = kept()->clips;
        reading.textures = kept()->textures;
        reading.materials = kept()->materials;
        reading.materialSources = kept()->materialSources;
    }
    for (const std::string& name : names.models) Model::find(name);
    for (const std::string& name : names.clips) Clip::find(name);
    for (const std::string& name : names.textures) Texture::find(name);
    for (const std::string& name : names.materials) Material::find(name);
    kept() = Kept{.models = std::move(reading.models),
                  .clips = std::move(reading.clips),
                  .textures = std::move(reading.textures),
                  .materials = std::move(reading.materials),
                  .materialSources = std::move(reading.materialSources)};
}

void handOverKeptAssets() {
    if (!kept()) return;
    LoadedAssets& loaded = LoadedAssets::get();
    add(kept()->models, loaded.models);
    add(kept()->clips, loaded.clips);
    add(kept()->textures, loaded.textures);
    add(kept()->materials, loaded.materials);
    add(kept()->materialSources, loaded.materialSources);
}

}  // namespace qm
