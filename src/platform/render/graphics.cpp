/*
 * Gathers the scene into a frame, has the painter draw it with the overlay, and presents it or
 * reads it back as a picture. Without an open window there is no painter, and each path that needs
 * one checks for that first.
 */
#include "platform/render/graphics.h"

#include <utility>

#include "platform/core/files.h"
#include "platform/core/frame_phases.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/detail/frame_builder.h"
#include "platform/render/detail/painter.h"

namespace qm {

Graphics::Graphics(const WindowOptions& options)
    : screen(options), painter(screen.isOpen() ? std::make_unique<gl::Painter>() : nullptr) {}

// Defined here because the header only declares the painter's class, and deleting it needs the
// whole type.
Graphics::~Graphics() = default;

void Graphics::setQuality(int level) {
    qualityLevel = std::clamp(level, 0, int(QUALITY_PRESETS.size()) - 1);
}

Picture Graphics::capture() {
    if (!painter) return Picture(screen.width(), screen.height(), {0, 0, 0, 255});
    paint(false);
    return painter->readBack();
}

Picture Graphics::captureScene(glm::ivec2 size) {
    if (!painter) return Picture(size.x, size.y, {0, 0, 0, 255});
    painter->paint(gatherFrame(size), DrawList(), size, false);
    return painter->readBack();
}

void Graphics::captureToFile(std::filesystem::path file) {
    pendingCaptures.push_back(std::move(file));
}

DrawStats Graphics::stats() const {
    return painter ? painter->stats() : DrawStats{};
}

void Graphics::draw() {
    // The list is emptied before the loop, so a capture requested by the overlay callback
    // meanwhile waits for the next draw instead of disturbing the iteration. Files are written
    // even when the frame itself is not drawn.
    for (const auto& file : std::exchange(pendingCaptures, {})) {
        const std::vector<std::uint8_t> png = capture().encodePng();
        if (!writeFile(file, {reinterpret_cast<const char*>(png.data()), png.size()})) {
            logWarning("Cannot write the screenshot {}", file.string());
        }
    }
    if (painter && drawsEveryFrame && !inBackground) {
        paint(true);
        const FramePhases::Timer timer(FramePhase::Present);
        screen.present();
    }
}

void Graphics::betweenScenes() {
    atmosphere = {};
    shadowsEnabled = true;
}

Frame Graphics::gatherFrame(Vec2 size) const {
    Frame frame{.atmosphere = atmosphere, .quality = QUALITY_PRESETS[qualityLevel], .time = Time::real()};
    // Without a main camera the frame keeps its default, empty contents and is still painted.
    if (const Ref<Camera> camera = Camera::main()) gatherScene(frame, *camera, size.x / size.y, shadowsEnabled);
    return frame;
}

void Graphics::paint(bool intoWindow) {
    const Vec2 size = screen.size();
    std::optional<FramePhases::Timer> timer(std::in_place, FramePhase::Gather);
    const Frame frame = gatherFrame(size);
    overlay.clear();
    if (drawOverlay) drawOverlay(overlay);

    // Replacing the timer destroys the one for gathering first, so the two phases do not overlap.
    timer.emplace(FramePhase::Paint);
    painter->paint(frame, overlay, size, intoWindow);
}

}  // namespace qm
