#include "engine/render/mesh_renderer.h"

#include <limits>

#include "engine/core/game_object.h"

namespace qb {

Bounds MeshRenderer::worldBounds() const {
    const glm::vec3 at = transform().position();
    if (!mesh || mesh->vertices.empty()) return {at, at};
    const Bounds local = mesh->localBounds();
    const glm::mat4 m = transform().localToWorld();
    Bounds world{glm::vec3(std::numeric_limits<float>::max()),
                 glm::vec3(std::numeric_limits<float>::lowest())};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec3 p((corner & 1) ? local.max.x : local.min.x,
                          (corner & 2) ? local.max.y : local.min.y,
                          (corner & 4) ? local.max.z : local.min.z);
        world.encapsulate(glm::vec3(m * glm::vec4(p, 1.f)));
    }
    return world;
}

}  // namespace qb
