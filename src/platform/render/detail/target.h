#pragma once

#include "platform/core/math.h"
#include "platform/render/detail/handle.h"

namespace qm::gl {

/// A colour and depth buffer to draw into instead of the window.
class Target {
public:
    /// Makes it the framebuffer in use, resized when needed. `samples` above 0 smooths edges.
    void bind(glm::ivec2 size, int samples);
    void copyTo(GLuint otherFramebuffer) const;
    /// What was drawn, unless the target has several samples.
    GLuint texture() const { return colorTexture; }
    GLuint name() const { return framebuffer; }

private:
    Framebuffer framebuffer;
    TextureName colorTexture;
    Renderbuffer color;
    Renderbuffer depth;
    glm::ivec2 allocatedSize{0};
    int allocatedSamples = 0;
};

}  // namespace qm::gl
