#include "bake/validation.h"

#include <set>

#include "game_types.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/render/material.h"
#include "platform/scene/assembly.h"
#include "platform/scene/runtime.h"

namespace qm {

bool validateScenes(const std::filesystem::path& sources) {
    const Engine engine;
    registerGameTypes(runtime().types());
    Library& library = runtime().library();
    library.readFrom(sources);

    // A mistake in a prefab shows in everything that uses it: say it once.
    std::set<std::string> mistakes;
    const auto check = [&](const std::string& name, const auto& assemble) {
        try {
            Assembly assembly;
            assemble(assembly);
            assembly.validate();
        } catch (const std::exception& problem) {
            if (mistakes.insert(problem.what()).second) logError("{} (in {})", problem.what(), name);
        }
    };
    for (const std::string& name : Material::names()) {
        check("material " + name, [&](Assembly&) { Material::find(name); });
    }
    for (const std::string& name : library.prefabNames()) {
        check("prefab " + name, [&](Assembly& assembly) { assembly.addPrefab({name}); });
    }
    for (const std::string& name : library.sceneNames()) {
        check("scene " + name, [&](Assembly& assembly) { assembly.addScene(library.scene(name)); });
    }
    return mistakes.empty();
}

}  // namespace qm
