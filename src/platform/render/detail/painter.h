#pragma once

#include <memory>

#include "platform/render/frame.h"

namespace qm::gl {

/// Draws frames with the current OpenGL context, which must outlive it.
class Painter {
public:
    Painter();
    ~Painter();

    /// Draws the frame and the overlay on top, into the window or into a buffer of its own.
    void paint(const Frame& frame, const DrawList& overlay, glm::ivec2 size, bool intoWindow);
    /// What was just painted.
    Picture readBack() const;
    DrawStats stats() const;

private:
    struct State;

    void paintMultisampled(const Frame& frame, bool intoWindow);
    void paintFiltered(const Frame& frame);
    void paintWorld(const Frame& frame);
    void releaseCompilerWhenIdle();
    void paintSky(const Frame& frame);

    std::unique_ptr<State> state;
};

}  // namespace qm::gl
