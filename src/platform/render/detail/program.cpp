/*
 * Compiles and links pairs of shaders and remembers where their uniforms are. The constructor
 * attaches both stages, links them and then fills the table that `locate` reads, so that finding a
 * uniform asks nothing of the driver. A refused stage or link throws with the driver's log.
 */
#include "platform/render/detail/program.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

namespace qm::gl {
namespace {

void attach(GLuint program, GLenum stage, const std::string& defines, std::string_view body) {
    // The version must be the first line of a shader, and the defines must precede the body that
    // may use them.
    const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}{}", defines, body);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion, so its status can still be read below, and
    // it goes with the program.
    glDeleteShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 2048> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", log.data()));
    }
}

}  // namespace

Program::Program(const ShaderSource& source, const std::string& defines) : name(glCreateProgram()) {
    attach(name, GL_VERTEX_SHADER, defines, source.vertex);
    attach(name, GL_FRAGMENT_SHADER, defines, source.fragment);
    glLinkProgram(name);
    ++linkedCount;

    std::array<char, 2048> text{};
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        glGetProgramInfoLog(name, text.size(), nullptr, text.data());
        throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", text.data()));
    }

    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint index = 0; index < count; ++index) {
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(name, index, text.size(), nullptr, &size, &type, text.data());
        const std::string uniform = text.data();
        // An array is reported by its first element, so `weights[0]` is kept as `weights`.
        locations[uniform.substr(0, uniform.find('['))] = glGetUniformLocation(name, text.data());
    }
}

Program::~Program() {
    glDeleteProgram(name);
}

GLint Program::locate(std::string_view uniform) const {
    const auto found = locations.find(uniform);
    // OpenGL ignores values set at -1, so a uniform that the driver optimised away needs no
    // special case.
    return found == locations.end() ? -1 : found->second;
}

}  // namespace qm::gl
