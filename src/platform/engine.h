#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/network_options.h"
#include "platform/render/window.h"

namespace qm {

struct EngineOptions {
    /// Where everything is kept. Without one, nothing is stored.
    std::filesystem::path dataFolder;
    /// By default nothing is drawn or heard, which is what most tests and tools want.
    WindowOptions window{.drawing = false};
    bool sound = false;
    NetworkOptions network;
    std::uint64_t seed = 1;
};

/// Owns the scene runtime and every service of the platform, from start-up to shutdown, and the models, materials,
/// textures and clips that they load: a second engine in the same process starts afresh.
class Engine {
public:
    /// Throws, with a message for the player, when the data folder or the window cannot be had.
    explicit Engine(const EngineOptions& options = {});
    ~Engine();

    /// Runs one frame that covers this much real time.
    void frame(double realSeconds);

private:
    struct Services;
    std::unique_ptr<Services> services;
};

}  // namespace qm
