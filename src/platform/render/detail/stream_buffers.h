#pragma once

#include <array>
#include <vector>

#include "platform/render/detail/handle.h"

namespace qm::gl {

/// Buffers for data that lasts one frame. The software renderer makes whoever writes into a buffer wait until every
/// frame that reads from it has been drawn, which takes away the overlap of one frame's drawing with the next one's
/// building. So a buffer is filled once a frame, and again only when the frames that read it are done.
class StreamBuffers {
public:
    /// Call as each frame begins: takes back the buffers of the oldest frame.
    void nextFrame();
    /// Binds a buffer of this frame's to `GL_ARRAY_BUFFER`, fills it with `values` and returns it.
    GLuint fill(const auto& values) { return fill(values.data(), values.size() * sizeof(values[0])); }

private:
    GLuint fill(const void* data, std::size_t bytes);

    /// The window keeps one frame in flight while the next is built; one more for good measure.
    static constexpr int FRAMES = 3;
    std::array<std::vector<Buffer>, FRAMES> frames;
    std::size_t frame = 0;
    std::size_t used = 0;
};

}  // namespace qm::gl
