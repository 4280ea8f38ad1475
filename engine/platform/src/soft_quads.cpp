#include "soft_quads.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

#include "quad_indices.h"

namespace qb::platform {

namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aCorner;
layout(location = 2) in vec4 aColour;
uniform mat4 uViewProjection;
out vec4 vCorner;
out vec4 vColour;
void main() {
    vCorner = aCorner;
    vColour = aColour;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

constexpr const char* kFragment = R"(
in vec4 vCorner;
in vec4 vColour;
out vec4 fragColour;
void main() {
    float fade = 1.0 - smoothstep(vCorner.w, 1.0, length(vCorner.xy));
    float alpha = vColour.a * fade * fade;
    // Premultiplied: light that adds keeps its colour and covers nothing.
    fragColour = vec4(vColour.rgb * alpha, alpha * (1.0 - vCorner.z));
}
)";

}  // namespace

std::unique_ptr<SoftQuads> SoftQuads::create(bool gles, std::string& error) {
    auto program = ShaderProgram::build("soft quads", kVertex, kFragment, gles, error);
    if (!program) return nullptr;
    return std::make_unique<SoftQuads>(std::move(*program));
}

SoftQuads::SoftQuads(ShaderProgram program)
    : program_(std::move(program)), viewProjection_(program_.uniform("uViewProjection")) {
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    const auto attribute = [](GLuint location, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(QuadVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(QuadVertex, position));
    attribute(1, 4, offsetof(QuadVertex, corner));
    attribute(2, 4, offsetof(QuadVertex, colour));
    glBindVertexArray(0);
}

SoftQuads::~SoftQuads() {
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void SoftQuads::add(const glm::vec3& centre, const glm::vec3& halfU, const glm::vec3& halfV,
                    const glm::vec4& colour, Look look) {
    const float adds = look.additive ? 1.f : 0.f;
    for (const glm::vec2 corner :
         {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)})
        vertices_.push_back({centre + corner.x * halfU + corner.y * halfV,
                             glm::vec4(corner, adds, look.core), colour});
}

void SoftQuads::draw(const glm::mat4& viewProjection) {
    if (vertices_.empty()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(QuadVertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    const std::size_t quads = vertices_.size() / 4;
    ensureQuadIndices(indexBuffer_, indexCapacity_, quads);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    vertices_.clear();
}

}  // namespace qb::platform
