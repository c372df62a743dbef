#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/core/node.h"
#include "platform/core/service.h"
#include "platform/render/model.h"
#include "platform/scene/system.h"

namespace qm {

/// Reads the models that a scene's data names, and the textures of their materials, on threads of its own while the
/// scene is being built, so that its files are decoded side by side rather than one after another; for an expected
/// scene, while others show, and its sprites too. What a scene has not taken by its first few frames is dropped. It
/// only saves time: what is taken is what the file would give on the spot.
class Prefetch : public System, public Service<Prefetch> {
public:
    Prefetch();
    ~Prefetch();

    /// The model read ahead from `file`, waited for if need be; nothing when it was not asked for. Rethrows what
    /// reading it threw.
    static std::optional<Model> takeModel(const std::filesystem::path& file);
    static std::optional<Picture> takePicture(const std::filesystem::path& file);
    /// Reads a picture that may be drawn later in this scene, such as the art of a popup that play can bring up, once
    /// the scene's own files are read. It is kept until it is taken or the scene goes.
    static void readForLater(const std::filesystem::path& file);
    /// Work for the read-ahead threads, after what the scene reads. Dropped between scenes, and with no threads to
    /// run it: the taker of its result must then be ready to do it.
    static void runAhead(std::function<void()> work);

    /// Start on the models that the objects and the prefabs that they use name, which no earlier scene has loaded.
    void sceneComing(const std::string& name, const Node& objects) override;
    void sceneExpected(const std::string& name, const Node& objects) override;
    void betweenScenes() override;
    void endFrame() override;

private:
    struct Shelf;

    void readAhead(const Node& objects, bool dropFirst, bool sprites);

    int framesLeft = 0;
    std::string expected;  ///< the scene for which files are being kept, if any
    int scenesSinceExpected = 0;
    std::unique_ptr<Shelf> shelf;
};

}  // namespace qm
