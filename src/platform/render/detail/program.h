#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include <GLES3/gl3.h>

#include "platform/core/math.h"

namespace qm::gl {

/// The text of a vertex and a fragment shader, without the version line.
struct ShaderSource {
    std::string_view vertex;
    std::string_view fragment;
};

/// A linked shader program. The setters act on the program in use and ignore uniforms that it does not have.
class Program {
public:
    /// `defines` goes in front of both shaders. Throws with the driver's message when they do not compile.
    Program(const ShaderSource& source, const std::string& defines);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// How many programs have been linked so far, by every painter.
    static int linked() { return linkedCount; }

    void use() const { glUseProgram(name); }
    void set(std::string_view uniform, int value) const { glUniform1i(locate(uniform), value); }
    void set(std::string_view uniform, float value) const { glUniform1f(locate(uniform), value); }
    void set(std::string_view uniform, Vec2 value) const { glUniform2fv(locate(uniform), 1, &value.x); }
    void set(std::string_view uniform, Vec3 value) const { glUniform3fv(locate(uniform), 1, &value.x); }
    void set(std::string_view uniform, Vec4 value) const { glUniform4fv(locate(uniform), 1, &value.x); }
    void set(std::string_view uniform, std::span<const Vec4> values) const {
        glUniform4fv(locate(uniform), GLsizei(values.size()), &values[0].x);
    }
    void set(std::string_view uniform, const Mat4& value) const {
        glUniformMatrix4fv(locate(uniform), 1, GL_FALSE, &value[0].x);
    }

private:
    GLint locate(std::string_view uniform) const;

    static inline int linkedCount = 0;

    GLuint name;
    std::map<std::string, GLint, std::less<>> locations;
};

}  // namespace qm::gl
