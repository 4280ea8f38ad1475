/*
 * Turns a capsule's direction, radius and height into the scaled shape that physics builds, and
 * fits those fields to a mesh's bounds.
 */
#include "engine/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"

namespace qb {

namespace {
// The two axes across a capsule along `axis`.
glm::ivec2 across(int axis) {
    return {(axis + 1) % 3, (axis + 2) % 3};
}
}  // namespace

ColliderShape CapsuleCollider::shapeFor(const glm::vec3& scale) const {
    const int axis = static_cast<int>(direction.get());
    const glm::vec3 s = glm::abs(scale);
    const glm::ivec2 side = across(axis);
    const float r = std::abs(radius) * std::max(s[side.x], s[side.y]);
    // Height spans both caps, so height 2 and radius 0.5 at scale 1 leave 1 straight, stored as
    // half, 0.5. A height below the diameter clamps to 0, a sphere.
    const float straight = std::max(0.f, std::abs(height) * s[axis] - 2.f * r);
    return {ColliderShape::Kind::Capsule, glm::vec3(r, straight * 0.5f, 0.f), axis};
}

void CapsuleCollider::fitTo(const Bounds& local) {
    const int axis = static_cast<int>(direction.get());
    const glm::vec3 e = local.extents();
    const glm::ivec2 side = across(axis);
    radius = std::max(e[side.x], e[side.y]);
    height = 2.f * e[axis];
}

}  // namespace qb
