#include "engine/render/mesh_renderer.h"

#include "engine/core/game_object.h"

namespace qb {

Bounds MeshRenderer::worldBounds() const {
    const glm::vec3 at = transform().position();
    if (!mesh || mesh->vertices.empty()) return {at, at};
    return mesh->localBounds().transformed(transform().localToWorld());
}

}  // namespace qb
