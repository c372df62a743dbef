/*
 * Streams a list's vertices into one buffer, then draws its batches in order, one call each, with
 * the textured or the plain build of one shader. It sets culling, depth writes, blending and the
 * scissor itself, and leaves the depth test, stencil and colour mask as the caller set them.
 */
#include "platform/render/detail/flat_pass.h"

#include "platform/render/detail/shaders.h"
#include "platform/render/detail/uploads.h"

namespace qm::gl {

FlatPass::FlatPass(Uploads& uploads, StreamBuffers& streams, DrawStats& stats)
    : uploads(uploads),
      streams(streams),
      stats(stats),
      plain(FLAT_SHADER, "#define TEXTURED 0\n"),
      textured(FLAT_SHADER, "#define TEXTURED 1\n") {
    glBindVertexArray(layout);
    for (GLuint attribute = 0; attribute < 3; ++attribute) {
        glEnableVertexAttribArray(attribute);
    }
}

void FlatPass::draw(const DrawList& list, const Mat4& viewProjection, int targetHeight) {
    if (list.vertices().empty()) {
        return;
    }
    glBindVertexArray(layout);
    streams.fill(list.vertices());
    // These calls record the array buffer bound at the moment, so they must follow `fill`.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), atOffset(offsetof(DrawVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(DrawVertex), atOffset(offsetof(DrawVertex, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(DrawVertex), atOffset(offsetof(DrawVertex, tint)));
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    for (const DrawList::Batch& batch : list.batches()) {
        const Program& program = batch.texture ? textured : plain;
        program.use();
        program.set("viewProjection", viewProjection);
        // The blend state is the same for both kinds of batch; this number alone tells the shader
        // which it draws.
        program.set("covers", batch.additive ? 0.0f : 1.0f);
        if (batch.texture) {
            uploads.bind(batch.texture);
        }
        setEnabled(GL_SCISSOR_TEST, batch.clip.has_value());
        if (const auto& clip = batch.clip) {
            // GL counts from the bottom: y 10 and height 20 in a target 100 high give 70. Negative
            // sizes would be a GL error.
            glScissor(clip->x, targetHeight - clip->y - clip->height, std::max(clip->width, 0),
                      std::max(clip->height, 0));
        }
        glDrawArrays(GL_TRIANGLES, GLint(batch.first), GLsizei(batch.count));
        stats.draws += 1;
        stats.triangles += int(batch.count / 3);
    }
    // Otherwise the last batch's clip would also cut what is drawn next.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace qm::gl
