#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/service.h"
#include "platform/render/frame.h"
#include "platform/render/window.h"
#include "platform/scene/system.h"

namespace qm {

namespace gl {
class Painter;
}

/// Owns the window and draws the scene and the overlay into it. With drawing off everything here but the pictures
/// works.
class Graphics : public System, public Service<Graphics> {
public:
    explicit Graphics(const WindowOptions& options);
    ~Graphics();

    Window& window() { return screen; }
    bool isDrawing() const { return screen.isOpen(); }

    /// An index into `QUALITY_PRESETS`; others are clamped.
    int quality() const { return qualityLevel; }
    void setQuality(int level);

    /// Draws the scene as it is now and returns it; a black picture while drawing is off.
    Picture capture();
    /// The same at any size, and without the overlay.
    Picture captureScene(glm::ivec2 size);
    /// Writes a PNG of the screen at the end of this frame. A failure is logged as a warning.
    void captureToFile(std::filesystem::path file);
    DrawStats stats() const;

    /// Ambient light, fog and sky. They go back to their defaults with each scene.
    Atmosphere atmosphere;
    /// Whether the sun throws mapped shadows, where the quality preset has them. True again with each scene.
    bool shadowsEnabled = true;
    /// Fills the overlay of each frame that is drawn, in pixels from the top-left corner.
    std::function<void(DrawList&)> drawOverlay;
    /// When false only `capture` draws: for tools and tests that look at a few frames of many.
    bool drawsEveryFrame = true;

private:
    void draw() override;
    void betweenScenes() override;
    void applicationPaused(bool paused) override { inBackground = paused; }
    Frame gatherFrame(Vec2 size) const;
    void paint(bool intoWindow);

    Window screen;
    std::unique_ptr<gl::Painter> painter;
    DrawList overlay;
    std::vector<std::filesystem::path> pendingCaptures;
    int qualityLevel = 0;
    bool inBackground = false;
};

inline Graphics& graphics() {
    return Graphics::get();
}

}  // namespace qm
