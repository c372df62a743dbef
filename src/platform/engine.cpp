#include "platform/engine.h"

#include "platform/core/random.h"
#include "platform/prefs/prefs.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"
#include "platform/services/analytics_sinks.h"

namespace qm {

/// Everything that lives in the data folder. Without one, it keeps nothing.
struct Storage {
    explicit Storage(const std::filesystem::path& path)
        : folder(path.empty() ? nullptr : std::make_unique<DataFolder>(path)),
          prefs(folder ? Prefs(*folder) : Prefs()),
          analytics(folder ? path / "analytics" : path) {}

    std::unique_ptr<DataFolder> folder;
    Prefs prefs;
    AnalyticsSinks analytics;
};

/// In the order of construction, which is also the order in which their hooks run.
struct Engine::Services {
    explicit Services(const EngineOptions& options) : storage(options.dataFolder) {}

    Storage storage;
    Runtime runtime;
};

Engine::Engine(const EngineOptions& options) : services(std::make_unique<Services>(options)) {
    rng() = Random(options.seed);
}

Engine::~Engine() {
    runtime().shutDown();
}

void Engine::frame(double realSeconds) {
    runtime().frame(realSeconds);
    prefs().commit();
}

}  // namespace qm
