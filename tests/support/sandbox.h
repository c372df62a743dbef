#pragma once

#include <string>

#include "platform/engine.h"
#include "platform/scene/runtime.h"
#include "platform/scene/type.h"
#include "support/temporary_folder.h"

namespace qm {

/// The real engine with all of the game's types, an empty scene, a fresh data folder and a stepped clock, for tests
/// that bring a small fixture of their own.
class Sandbox {
public:
    static constexpr double FRAME = 1.0 / 60;

    explicit Sandbox(EngineOptions options = {});

    /// Adds objects written as in a scene file, and returns the first.
    Ref<Object> load(const std::string& yaml);
    /// Defines prefabs written as in a prefab file.
    void definePrefabs(const std::string& yaml);

    void frames(int count = 1);
    /// Runs frames for this much real time.
    void wait(double realSeconds);

    const std::filesystem::path& dataPath() const { return folder.path(); }

private:
    TemporaryFolder folder;
    Engine engine;
};

/// The object of that name anywhere in the scene, active or not. Throws when there is none.
Object& objectNamed(std::string_view name);

template <class T>
T& componentOn(std::string_view objectName) {
    return *objectNamed(objectName).get<T>();
}

}  // namespace qm
