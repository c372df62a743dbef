#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"
#include "support/driver.h"
#include "support/temporary_folder.h"

namespace qm {

/// The real engine with all of the game's types, an empty scene, a fresh data folder and a stepped clock, for tests
/// that bring a small fixture of their own.
class Sandbox : public Driver {
public:
    explicit Sandbox(EngineOptions options = {});
    ~Sandbox() override;

    /// Adds objects written as in a scene file, and returns the first.
    Ref<Object> load(const std::string& yaml);
    /// Defines prefabs written as in a prefab file.
    void definePrefabs(const std::string& yaml);

    const std::filesystem::path& dataPath() const { return folder.path(); }

private:
    void runFrame(double realSeconds) override { engine.frame(realSeconds); }

    TemporaryFolder folder;
    Engine engine;
};

}  // namespace qm
