#pragma once

#include "platform/render/detail/handle.h"
#include "platform/render/detail/program.h"
#include "platform/render/detail/stream_buffers.h"
#include "platform/render/frame.h"

namespace qm::gl {

class Uploads;

/// Draws draw lists: the sky, sprites in the world and the overlay. Depth testing is the caller's business.
class FlatPass {
public:
    FlatPass(Uploads& uploads, StreamBuffers& streams, DrawStats& stats);

    /// `targetHeight` turns clip rectangles the right way up.
    void draw(const DrawList& list, const Mat4& viewProjection, int targetHeight = 0);

private:
    Uploads& uploads;
    StreamBuffers& streams;
    DrawStats& stats;
    Program plain;
    Program textured;
    VertexArray layout;
};

}  // namespace qm::gl
