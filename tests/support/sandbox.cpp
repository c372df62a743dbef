/*
 * Builds a real engine around a temporary folder, registers the game's types, and lets a test add
 * objects and prefabs from YAML text.
 */
#include "support/sandbox.h"

#include "game_types.h"
#include "support/kept_assets.h"

namespace qm {
namespace {

EngineOptions withDataFolder(EngineOptions options, const std::filesystem::path& folder) {
    if (options.dataFolder.empty()) options.dataFolder = folder;
    options.window.offscreen = true;
    return options;
}

}  // namespace

// The folder is declared before the engine, so its path exists when the engine is constructed.
Sandbox::Sandbox(EngineOptions options) : engine(withDataFolder(std::move(options), folder.path())) {
    registerGameTypes(runtime().types());
    handOverKeptAssets();
}

Sandbox::~Sandbox() {
    noteAssetsRead();
}

Ref<Object> Sandbox::load(const std::string& yaml) {
    // A fixture without top-level objects gives a null reference.
    const std::vector<Ref<Object>> tops = runtime().load(Node::parse(yaml, "fixture.yaml"));
    return tops.empty() ? Ref<Object>() : tops.front();
}

void Sandbox::definePrefabs(const std::string& yaml) {
    runtime().library().addPrefabs(Node::parse(yaml, "prefabs.yaml"));
}

}  // namespace qm
