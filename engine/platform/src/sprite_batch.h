#pragma once
// SpriteBatch: textured quads in draw order with premultiplied alpha, as the sprite atlas
// is stored. The batch draws whenever the texture changes or on flush, so what is added later
// always lands on top. Positions are 3D so world skeletons go through the same batch.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "shader_program.h"
#include "vertex_array.h"

namespace qb::platform {

class Texture;

struct SpriteVertex {
    glm::vec3 position;
    glm::vec2 uv;
    glm::vec4 colour;  // premultiplied
    // The liquid wobble: amount (0 still to 2), then the centre (x, y) and size of the
    // wobbling image, in the projection's units. The vertex shader moves the vertex along a
    // travelling ripple; quads that wobble need inner vertices to bend (see UiPass).
    glm::vec4 wobble{0.f};
};

class SpriteBatch {
  public:
    static std::unique_ptr<SpriteBatch> create(bool gles, std::string& error);
    explicit SpriteBatch(ShaderProgram program);
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    // Starts a run of drawing with this projection (pixels or the camera's view); `seconds`
    // drives the wobble's ripple.
    void begin(const glm::mat4& projection, float seconds = 0.f);
    // Corners in order around the quad; uv per corner; colour premultiplied.
    void add(const Texture& texture, const std::array<glm::vec3, 4>& corners,
             const std::array<glm::vec2, 4>& uvs, const glm::vec4& colour,
             const glm::vec4& wobble = glm::vec4(0.f));
    void flush();

  private:
    ShaderProgram program_;
    GLint projection_, sampler_, time_;
    VertexArray vertexArray_;
    const Texture* texture_ = nullptr;
    std::vector<SpriteVertex> vertices_;
};

// A pixel-space projection: (0, 0) at the bottom-left, `size` at the top-right.
glm::mat4 pixelProjection(glm::ivec2 size);

// Straight colour to the premultiplied form the batch draws with.
inline glm::vec4 premultiplied(const glm::vec4& c) {
    return {glm::vec3(c) * c.a, c.a};
}

}  // namespace qb::platform
