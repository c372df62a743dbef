/*
 * Cycles through per-frame lists of buffers; a list grows when a frame asks for more fills than it
 * holds, and never shrinks here.
 */
#include "platform/render/detail/stream_buffers.h"

namespace qm::gl {

void StreamBuffers::nextFrame() {
    frame = (frame + 1) % FRAMES;
    used = 0;
}

GLuint StreamBuffers::fill(const void* data, std::size_t bytes) {
    std::vector<Buffer>& buffers = frames[frame];
    if (used == buffers.size()) buffers.emplace_back();
    const GLuint buffer = buffers[used++];
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(bytes), data, GL_STREAM_DRAW);
    return buffer;
}

}  // namespace qm::gl
