/*
 * Sizes a sphere by the largest axis, both under a scale and when fitted to bounds.
 */
#include "engine/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"

namespace qb {

ColliderShape SphereCollider::shapeFor(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    // Radius 0.5 at scale (1, -4, 2) becomes 2.
    const float r = std::abs(radius) * std::max({s.x, s.y, s.z});
    return {ColliderShape::Kind::Sphere, glm::vec3(r, 0.f, 0.f)};
}

void SphereCollider::fitTo(const Bounds& local) {
    const glm::vec3 e = local.extents();
    radius = std::max({e.x, e.y, e.z});
}

}  // namespace qb
