/*
 * Turns the scaled size into half extents, positive even under a mirroring scale, and fits the
 * size to bounds.
 */
#include "engine/physics/box_collider.h"

#include "engine/render/mesh.h"

namespace qb {

ColliderShape BoxCollider::shapeFor(const glm::vec3& scale) const {
    return {ColliderShape::Kind::Box, glm::abs(size.get() * scale) * 0.5f};
}

void BoxCollider::fitTo(const Bounds& local) {
    size = local.size();
}

}  // namespace qb
