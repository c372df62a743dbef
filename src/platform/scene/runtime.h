#pragma once

#include <deque>
#include <mutex>

#include "platform/core/service.h"
#include "platform/scene/library.h"
#include "platform/scene/routines.h"
#include "platform/scene/system.h"
#include "platform/scene/timers.h"

namespace qm {

class TypeRegistry;

/// How far an additive load has come.
struct SceneLoad {
    float progress = 0;
    bool done = false;
};

/// Owns every object, and runs the frame. `System` lists its order.
class Runtime : public Service<Runtime> {
public:
    Runtime();
    ~Runtime();

    TypeRegistry& types() { return *registry; }
    Library& library() { return sources; }

    /// Runs one frame that covers this much real time.
    void frame(double realSeconds);

    /// At the end of the frame, replaces every object that is not kept. The last request of a frame wins. A scene that
    /// cannot be loaded is logged, and the present one stays.
    void loadScene(std::string name) { requestedScene = std::move(name); }
    /// Says that this scene is likely to be loaded soon, so that what it needs may be read ahead while others show.
    /// Nothing more happens: a scene that cannot be read is only logged.
    void expectScene(const std::string& name);
    /// At the end of the frame, adds a scene's objects to the present ones.
    std::shared_ptr<const SceneLoad> loadSceneAdditive(std::string name);
    /// The scene loaded last, in either way.
    const std::string& sceneName() const { return currentScene; }

    /// Adds objects, written as in a scene file, at once; returns the top ones. Throws for bad data, and adds nothing.
    std::vector<Ref<Object>> load(const Node& objects);
    /// Lets data name layers: `layer: Player`. The index is the layer.
    void setLayerNames(std::vector<std::string> names) { layerNames = std::move(names); }
    /// A layer in data, by number or name.
    int readLayer(const Node& node) const;

    /// Runs `work` at the start of the next frame, in the order of asking. Safe to call from any thread.
    void post(std::function<void()> work);

    /// Tells systems and components that the application went to the background, or came back.
    void setApplicationPaused(bool paused);
    bool applicationPaused() const { return inBackground; }
    void requestQuit() { wantsToQuit = true; }
    bool quitRequested() const { return wantsToQuit; }
    /// Gives the quit notice and destroys every object. Call it while the systems still live.
    void shutDown();

private:
    friend class Assembly;
    friend class Component;
    friend class Object;

    struct AdditiveRequest {
        std::string name;
        std::shared_ptr<SceneLoad> load;
    };

    void advanceTime(double realSeconds);
    void runPosted();
    void runPhysicsSteps();
    void startUnstarted();
    void runStep(Component::Step step, void (Component::*callback)());
    void runSystems(void (System::*hook)());
    void destroyDoomed();
    void loadRequestedScenes();
    void enterScene(const std::string& name, bool additive);
    template <class... Args>
    void notifyAll(void (Component::*notice)(Args...), Args... arguments);

    std::unique_ptr<TypeRegistry> registry;
    Library sources;
    std::vector<std::string> layerNames;
    std::unique_ptr<Object> stage;

    Timers timers;
    Routines routines;
    std::deque<Ref<Component>> unstarted;
    std::array<std::vector<Ref<Component>>, Component::STEP_COUNT> stepping;
    std::vector<Ref<Component>> newlyStarted;
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;

    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;

    std::string currentScene;
    std::string requestedScene;
    std::vector<AdditiveRequest> additiveRequests;
    bool inBackground = false;
    bool wantsToQuit = false;
};

inline Runtime& runtime() {
    return Runtime::get();
}

}  // namespace qm
