/*
 * Gives a renderer's box in world space, shrunk to the object's position when there is no
 * geometry, and registers the renderer with the engine's VisibilitySystem while enabled; without
 * that system, both hooks do nothing.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/visibility_system.h"

namespace qb {

Bounds MeshRenderer::worldBounds() const {
    const glm::vec3 at = transform().position();
    if (!mesh || mesh->vertices.empty()) return {at, at};
    return mesh->localBounds().transformed(transform().localToWorld());
}

void MeshRenderer::onEnable() {
    if (auto* visibility = engine().findSystem<VisibilitySystem>()) visibility->track(*this);
}

void MeshRenderer::onDisable() {
    if (auto* visibility = engine().findSystem<VisibilitySystem>()) visibility->forget(*this);
}

}  // namespace qb
