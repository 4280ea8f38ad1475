#pragma once
// ShaderProgram: a linked GL program from sources written once for both GL 3.3 core and
// GLES 3.0 (the version line and default precision are put in front here).

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "gl_api.h"

namespace qb::platform {

class ShaderProgram {
  public:
    // Null with the compiler's message in `error` when the sources do not build.
    static std::optional<ShaderProgram> build(std::string_view name, std::string_view vertex,
                                              std::string_view fragment, bool gles,
                                              std::string& error);
    ShaderProgram(ShaderProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    ShaderProgram& operator=(ShaderProgram&& other) noexcept;
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;
    ~ShaderProgram();

    void use() const { glUseProgram(id_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }

  private:
    explicit ShaderProgram(GLuint id) : id_(id) {}
    GLuint id_ = 0;
};

}  // namespace qb::platform
