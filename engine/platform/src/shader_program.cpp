/*
 * Turns a vertex and a fragment source into one linked GL program and owns it until destruction.
 * ShaderProgram::build runs both sources through compile, links the result and wraps its id; a
 * step that fails frees the GL objects made so far and leaves its message in `error`, with the
 * program's name in front. Building, move assignment and destruction call GL, so they need a
 * current context.
 */
#include "shader_program.h"

#include <algorithm>
#include <string>
#include <utility>

namespace qb::platform {

namespace {

// GL counts the closing null in the length and reports 0 when there is no log. The buffer
// therefore holds at least one character, and the loop trims nulls and line ends, so no log gives
// an empty string.
std::string infoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, log.data());
    else
        glGetShaderInfoLog(object, length, nullptr, log.data());
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

GLuint compile(GLenum stage, std::string_view body, bool gles, std::string& error) {
    // GLSL wants the version line ahead of other code, so a body must not bring its own. GLES
    // fragment shaders have no default precision for floats and would not compile without one.
    const std::string source = std::string(gles ? "#version 300 es\n"
                                                  "precision highp float;\n"
                                                  "precision mediump sampler2D;\n"
                                                : "#version 330 core\n") +
                               std::string(body);
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") +
                infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::optional<ShaderProgram> ShaderProgram::build(std::string_view name, std::string_view vertex,
                                                  std::string_view fragment, bool gles,
                                                  std::string& error) {
    const GLuint vs = compile(GL_VERTEX_SHADER, vertex, gles, error);
    if (!vs) {
        error = std::string(name) + " " + error;
        return std::nullopt;
    }
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, gles, error);
    if (!fs) {
        glDeleteShader(vs);
        error = std::string(name) + " " + error;
        return std::nullopt;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; GL frees it together with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        // The log belongs to the program, so it is read before the program is deleted.
        error = std::string(name) + " link: " + infoLog(program, true);
        glDeleteProgram(program);
        return std::nullopt;
    }
    return ShaderProgram(program);
}

ShaderProgram& ShaderProgram::operator=(ShaderProgram&& other) noexcept {
    if (this != &other) {
        if (id_) glDeleteProgram(id_);
        // The source is left with id 0, so its destructor does not delete the program that moved
        // here.
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

ShaderProgram::~ShaderProgram() {
    if (id_) glDeleteProgram(id_);
}

}  // namespace qb::platform
