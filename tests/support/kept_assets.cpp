/*
 * Lets asset reading done once serve many engines. `noteAssetsRead` gathers names from the running
 * engine, `keepAssets` reads assets by such names into a static store, and `handOverKeptAssets`
 * copies that store into the engine that has just started. The names and the store live in two
 * function-local statics, which last as long as the process.
 */
#include "support/kept_assets.h"

#include <algorithm>
#include <optional>

#include "platform/animation/clip.h"
#include "platform/render/loaded_assets.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/render/texture.h"
#include "platform/scene/runtime.h"

namespace qm {
namespace {

/// Each entry only depends on its name, so what is read in advance is what the engine would have read itself.
struct Kept {
    LoadedAssets::ByName<ModelPtr> models;
    LoadedAssets::ByName<ClipPtr> clips;
    LoadedAssets::ByName<TexturePtr> textures;
    LoadedAssets::ByName<MaterialPtr> materials;
    // By file path, then by name. `AssetNames` has no list for these: whatever the lookups in
    // `keepAssets` leave here is carried along.
    std::map<std::filesystem::path, LoadedAssets::ByName<Node>> materialSources;
    Library library;
};

// Empty until `keepAssets` has finished once, which is how the other functions tell that there is
// nothing to hand over.
std::optional<Kept>& kept() {
    static std::optional<Kept> assets;
    return assets;
}

AssetNames& readHere() {
    static AssetNames names;
    return names;
}

// Keeps each name once, in the order first seen, so noting the same engine twice changes nothing.
void note(const std::string& name, std::vector<std::string>& names) {
    if (std::ranges::find(names, name) == names.end()) names.push_back(name);
}

template <class Map>
void note(const Map& loaded, std::vector<std::string>& names) {
    for (const auto& entry : loaded) note(entry.first, names);
}

/// Leaves what the engine has read already as it is.
template <class Map>
void add(const Map& from, Map& to) {
    to.insert(from.begin(), from.end());
}

}  // namespace

// Needs a running engine, as it asks both its `LoadedAssets` and its `runtime()`.
void noteAssetsRead() {
    const LoadedAssets& loaded = LoadedAssets::get();
    note(loaded.models, readHere().models);
    note(loaded.clips, readHere().clips);
    note(loaded.textures, readHere().textures);
    note(loaded.materials, readHere().materials);
    for (const std::string& name : runtime().library().scenesKnown()) note(name, readHere().scenes);
    for (const std::string& name : runtime().library().prefabsKnown()) note(name, readHere().prefabs);
}

const AssetNames& assetsReadHere() {
    return readHere();
}

void keepAssets(const AssetNames& names) {
    // The lookups below drop their results: what they read gathers in here, so this must exist
    // before the first of them.
    LoadedAssets reading;
    // What is kept already is found there, and not read again.
    Library library;
    // Copied rather than moved, so the old store stays whole if a read below throws.
    if (kept()) {
        library = kept()->library;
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
    for (const std::string& name : names.prefabs) library.findPrefab(name);
    const std::vector<std::string> scenes = library.sceneNames();
    for (const std::string& name : names.scenes) {
        // One that a test added is not among the assets.
        if (std::ranges::find(scenes, name) != scenes.end()) library.scene(name);
    }
    // Replaces the store in one step, once everything has been read.
    kept() = Kept{.models = std::move(reading.models),
                  .clips = std::move(reading.clips),
                  .textures = std::move(reading.textures),
                  .materials = std::move(reading.materials),
                  .materialSources = std::move(reading.materialSources),
                  .library = std::move(library)};
}

// Copies, so the store can serve a later engine too. Does nothing if nothing was kept.
void handOverKeptAssets() {
    if (!kept()) return;
    LoadedAssets& loaded = LoadedAssets::get();
    add(kept()->models, loaded.models);
    add(kept()->clips, loaded.clips);
    add(kept()->textures, loaded.textures);
    add(kept()->materials, loaded.materials);
    add(kept()->materialSources, loaded.materialSources);
    runtime().library().takeKnown(kept()->library);
}

}  // namespace qm
