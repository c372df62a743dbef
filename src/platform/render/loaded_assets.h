#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/core/node.h"
#include "platform/core/service.h"
#include "platform/render/model.h"

namespace qm {

/// The models, materials, textures and clips found by name, shared by all that use them until the engine that holds
/// this ends. Without a running engine nothing is kept, and each find loads anew.
class LoadedAssets : public Service<LoadedAssets> {
public:
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    LoadedAssets() = default;

    /// What `cache` holds under `name`, or else what `load` gives, kept there unless it is empty.
    template <class Ptr, class Load>
    static Ptr find(ByName<Ptr> LoadedAssets::*cache, std::string_view name, const Load& load) {
        if (!exists()) return load();
        ByName<Ptr>& loaded = get().*cache;
        if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
        Ptr made = load();
        if (made) loaded.emplace(std::string(name), made);
        return made;
    }

    ByName<ModelPtr> models;
    ByName<ClipPtr> clips;
    ByName<TexturePtr> textures;
    ByName<MaterialPtr> materials;
    /// Plain colours, shared so that equally tinted props are still drawn together.
    ByName<MaterialPtr> tints;
    /// The materials' sources, by the folder that they were read from.
    std::map<std::filesystem::path, ByName<Node>> materialSources;
    /// The particles' specks, by shape.
    std::map<int, TexturePtr> specks;
    /// The keys of the clips of every model read, each held as long as a clip has it.
    KeyPool keys;
};

}  // namespace qm
