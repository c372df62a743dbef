#include "bake/validation.h"

#include <map>
#include <set>

#include "game_types.h"
#include "platform/animation/animation.h"
#include "platform/core/assets.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/render/material.h"
#include "platform/render/model.h"
#include "platform/scene/assembly.h"
#include "platform/scene/runtime.h"

namespace qm {
namespace {

/// The methods that clips call, until an animated object is seen that has them. One such object will do, since the
/// same clip plays on a dog with a voice and on one without.
class UnansweredCalls {
public:
    UnansweredCalls() {
        for (const auto& file : std::filesystem::directory_iterator(assetPath("models"))) {
            const std::string name = file.path().stem();
            const ModelPtr model = Model::find(name);
            if (!model) continue;
            for (const ClipPtr& clip : model->clips) {
                for (const ClipEvent& event : clip->events)
                    callers.try_emplace(event.method, fmt::format("clip {} of model {}", clip->name, name));
            }
        }
    }

    void answerFrom(Object& top) {
        for (const Ref<Animation>& animation : top.getAllInChildren<Animation>(Inactive::Include)) {
            std::erase_if(callers, [&](const auto& call) { return animation->object().understands(call.first); });
        }
    }

    /// True when there are none.
    bool report() const {
        for (const auto& [method, caller] : callers)
            logError("no animated object has the method '{}' (in {})", method, caller);
        return callers.empty();
    }

private:
    std::map<std::string, std::string> callers;
};

}  // namespace

bool validateScenes(const std::filesystem::path& sources) {
    const Engine engine;
    registerGameTypes(runtime().types());
    Library& library = runtime().library();
    library.readFrom(sources);

    UnansweredCalls calls;
    // A mistake in a prefab shows in everything that uses it: say it once.
    std::set<std::string> mistakes;
    const auto check = [&](const std::string& name, const auto& assemble) {
        try {
            Assembly assembly;
            assemble(assembly);
            calls.answerFrom(assembly.top());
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
    return mistakes.empty() && calls.report();
}

}  // namespace qm
