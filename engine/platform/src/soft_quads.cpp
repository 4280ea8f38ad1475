/*
 * Collects soft round spots on the CPU and draws them in one call. SoftQuads::add turns each spot
 * into four vertices that carry their own look, so no state changes between covering and additive
 * spots; draw uploads them in the order added and empties the list. Depth testing is left as the
 * caller set it.
 */
#include "soft_quads.h"

#include <cstddef>

#include <glm/gtc/type_ptr.hpp>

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

// With core 0, a point halfway out has fade 0.5 and so a quarter of the colour's alpha. From
// distance 1 on, which takes in the quad's corners, nothing is left. The core must stay below 1,
// as smoothstep is undefined when its edges meet.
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

// The uniform is looked up through the member because the parameter has been moved from; program_
// must stay declared ahead of viewProjection_.
SoftQuads::SoftQuads(ShaderProgram program)
    : program_(std::move(program)),
      viewProjection_(program_.uniform("uViewProjection")),
      vertexArray_(sizeof(QuadVertex), {{0, 3, offsetof(QuadVertex, position)},
                                        {1, 4, offsetof(QuadVertex, corner)},
                                        {2, 4, offsetof(QuadVertex, colour)}}) {}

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
    // An additive spot writes alpha 0, so the factor for what is already there is 1 and the light
    // is simply added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Spots do not write depth, or the clear rim of one quad would hide spots drawn behind it
    // later.
    glDepthMask(GL_FALSE);
    program_.use();
    glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
    vertexArray_.drawQuads(vertices_.data(), vertices_.size());
    glDepthMask(GL_TRUE);
    vertices_.clear();
}

}  // namespace qb::platform
