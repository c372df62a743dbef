/*
 * Ties the lifetime of OpenGL names to C++ objects through one template over a generate and a
 * delete function, and adds two small helpers for state and buffer offsets. A context must be
 * current wherever a handle is made or destroyed.
 */
#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace qm::gl {

/// Owns one OpenGL object.
template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &name); }
    Handle(Handle&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        // The swap leaves the old object to `other`, whose destructor deletes it.
        std::swap(name, other.name);
        return *this;
    }
    // A handle that was moved from holds 0, which OpenGL ignores here.
    ~Handle() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;
using TextureName = Handle<glGenTextures, glDeleteTextures>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;

inline void setEnabled(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// OpenGL takes offsets into buffers as pointers.
inline const void* atOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace qm::gl
