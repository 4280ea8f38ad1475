#pragma once
// SoftQuads: a batch of quads in the world, each shaded as a round soft spot (blob shadows,
// glows, particles). A quad is a centre and two half-axes; colour is straight alpha. Drawn
// premultiplied, like the sprites, so spots that blend over and spots that add light mix in
// one batch.

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "shader_program.h"
#include "vertex_array.h"

namespace qb::platform {

class SoftQuads {
  public:
    static std::unique_ptr<SoftQuads> create(bool gles, std::string& error);
    explicit SoftQuads(ShaderProgram program);
    SoftQuads(const SoftQuads&) = delete;
    SoftQuads& operator=(const SoftQuads&) = delete;

    struct Look {
        bool additive = false;  // adds its light (sparks, glows) instead of covering
        float core = 0.f;       // part of the radius at full strength before the edge fades
                                // (0: a gradient all the way, 0.8: a crisp dot)
    };
    void add(const glm::vec3& centre, const glm::vec3& halfU, const glm::vec3& halfV,
             const glm::vec4& colour, Look look);
    // Draws and empties the batch.
    void draw(const glm::mat4& viewProjection);

  private:
    struct QuadVertex {
        glm::vec3 position;
        glm::vec4 corner;  // x, y: −1..1 across the quad; z: 1 for light that adds; w: core
        glm::vec4 colour;
    };
    ShaderProgram program_;
    GLint viewProjection_;
    VertexArray vertexArray_;
    std::vector<QuadVertex> vertices_;
};

}  // namespace qb::platform
