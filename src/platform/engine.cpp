#include "platform/engine.h"

#include "platform/core/random.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"

namespace qm {

/// In the order of construction, which is also the order in which their hooks run.
struct Engine::Services {
    explicit Services(const EngineOptions& options) {}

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
}

}  // namespace qm
