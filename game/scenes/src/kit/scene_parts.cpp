/*
 * Holds the small builders on which the scenes' 3D pieces rest: child creates and places an
 * object, drawKitchenMesh gives it a tinted mesh, and tableRim combines both.
 */
#include "kit/scene_parts.h"

#include "engine/core/scene.h"

namespace quibbo {

qb::GameObject& child(qb::Transform& parent, std::string name, glm::vec3 position,
                      std::string tag) {
    // The new object goes into the parent's own scene, so no scene needs passing.
    qb::GameObject& o = parent.gameObject().scene().createObject(std::move(name), &parent);
    o.transform().setLocalPosition(position);
    o.setTag(std::move(tag));
    return o;
}

qb::MeshRenderer& drawKitchenMesh(qb::GameObject& o, KitchenMesh kind, glm::vec4 tint) {
    auto& renderer = o.addComponent<qb::MeshRenderer>();
    renderer.mesh = kitchenMesh(kind);
    renderer.material.colour = tint;
    return renderer;
}

void tableRim(qb::Transform& table, glm::vec3 at, float yawDegrees, float length) {
    qb::GameObject& piece = child(table, "Edge", at);
    piece.transform().setLocalEulerAngles({0.f, yawDegrees, 0.f});
    // Only x is stretched, so the rim keeps its height and depth at any length.
    piece.transform().setLocalScale({length, 1.f, 1.f});
    drawKitchenMesh(piece, KitchenMesh::TableEdge).castShadow = false;
}

}  // namespace quibbo
