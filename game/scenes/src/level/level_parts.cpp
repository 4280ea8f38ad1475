/*
 * Turns grid cells into world points, one unit per cell, and fits meshes and trigger boxes to the
 * objects placed there.
 */
#include "level/level_parts.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"

namespace quibbo {

glm::quat facingCamera() {
    return glm::angleAxis(glm::radians(-90.f), glm::vec3(0.f, 1.f, 0.f));
}

glm::vec3 cellCentre(GridCell c, float y) {
    return {float(c.x), y, float(c.z)};
}

qb::GameObject& model(qb::GameObject& owner, KitchenMesh kind, float footprint, bool centred,
                      glm::quat turn) {
    const auto mesh = kitchenMesh(kind);
    const qb::Bounds b = mesh->localBounds();
    const glm::vec3 size = b.size();
    // Height is ignored and small meshes are never enlarged: 1.6 across with footprint 0.8 gives
    // 0.5. The 1e-3 floor prevents division by zero.
    const float scale = std::min(1.f, footprint / std::max({size.x, size.z, 1e-3f}));
    glm::vec3 anchor = b.center();
    if (!centred) anchor.y = b.min.y;
    // The child's scale and turn apply before its position, so the anchor needs both before
    // negation to land on the owner's origin.
    qb::GameObject& o = child(owner.transform(), "Model", -(turn * (anchor * scale)));
    o.transform().setLocalRotation(turn);
    o.transform().setLocalScale(glm::vec3(scale));
    o.addComponent<qb::MeshRenderer>().mesh = mesh;
    return o;
}

qb::BoxCollider& trigger(qb::GameObject& o, glm::vec3 center, glm::vec3 size) {
    auto& box = o.addComponent<qb::BoxCollider>();
    box.size = size;
    box.center = center;
    box.isTrigger = true;
    return box;
}

}  // namespace quibbo
