/*
 * Gathers textured quads and draws them in as few calls as their order allows. SpriteBatch::begin
 * sets the projection and time, add queues four vertices per quad, and flush draws what is queued
 * with the texture of the last add. A run has to end with a flush, or its quads wait until the
 * next begin or texture change.
 */
#include "sprite_batch.h"

#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "texture.h"

namespace qb::platform {

namespace {

// The shift depends only on a vertex's position and wobble values, so neighbouring quads that
// share both stay joined. Wobble 1 on an image of size 200 gives a reach of 6 units. The test on w
// also guards the division by it.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aWobble;
uniform mat4 uProjection;
uniform float uTime;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    vec3 position = aPosition;
    if (aWobble.x > 0.0 && aWobble.w > 0.0) {
        // A liquid ripple that travels across the image: each axis sways with the other's
        // position, up to 3% of the image's size per unit of wobble.
        vec2 across = (position.xy - aWobble.yz) / aWobble.w;
        float reach = aWobble.x * 0.03 * aWobble.w;
        position.xy += reach * vec2(sin(across.y * 9.0 + uTime * 8.0),
                                    sin(across.x * 9.0 + uTime * 10.0));
    }
    gl_Position = uProjection * vec4(position, 1.0);
}
)";

// Texture and vertex colour are both premultiplied, so their product is too and fits the blend
// function in flush.
constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    fragColour = texture(uTexture, vUv) * vColour;
}
)";

}  // namespace

glm::mat4 pixelProjection(glm::ivec2 size) {
    return glm::ortho(0.f, static_cast<float>(size.x), 0.f, static_cast<float>(size.y), -1.f, 1.f);
}

std::unique_ptr<SpriteBatch> SpriteBatch::create(bool gles, std::string& error) {
    auto program = ShaderProgram::build("sprites", kVertex, kFragment, gles, error);
    if (!program) return nullptr;
    return std::make_unique<SpriteBatch>(std::move(*program));
}

SpriteBatch::SpriteBatch(ShaderProgram program)
    : program_(std::move(program)),
      projection_(program_.uniform("uProjection")),
      sampler_(program_.uniform("uTexture")),
      time_(program_.uniform("uTime")),
      vertexArray_(sizeof(SpriteVertex), {{0, 3, offsetof(SpriteVertex, position)},
                                          {1, 2, offsetof(SpriteVertex, uv)},
                                          {2, 4, offsetof(SpriteVertex, colour)},
                                          {3, 4, offsetof(SpriteVertex, wobble)}}) {}

void SpriteBatch::begin(const glm::mat4& projection, float seconds) {
    // Quads still queued belong to the previous projection, so they are drawn before the uniforms
    // change.
    flush();
    // glUniform calls write to the program in use, so it must be bound first.
    program_.use();
    glUniformMatrix4fv(projection_, 1, GL_FALSE, glm::value_ptr(projection));
    glUniform1i(sampler_, 0);
    glUniform1f(time_, seconds);
}

void SpriteBatch::add(const Texture& texture, const std::array<glm::vec3, 4>& corners,
                      const std::array<glm::vec2, 4>& uvs, const glm::vec4& colour,
                      const glm::vec4& wobble) {
    if (texture_ != &texture) {
        flush();
        // Only the address is kept: the texture must stay alive and in place until its quads are
        // flushed.
        texture_ = &texture;
    }
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], uvs[i], colour, wobble});
}

void SpriteBatch::flush() {
    if (vertices_.empty() || !texture_) {
        vertices_.clear();
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Another pass may have bound its own program since begin. The uniforms are stored in the
    // program, so they need not be set again.
    program_.use();
    // Unit 0 matches the sampler value set in begin.
    texture_->bind(0);
    vertexArray_.drawQuads(vertices_.data(), vertices_.size());
    glDepthMask(GL_TRUE);
    vertices_.clear();
}

}  // namespace qb::platform
