// The three 2D collider shapes, scaled.
#include <algorithm>
#include <cmath>

#include <box2d/b2_common.h>
#include <glm/glm.hpp>

#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/physics/edge_collider_2d.h"

namespace qb {

ColliderShape2D CircleCollider2D::shapeFor(const glm::vec2& scale) const {
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Circle;
    s.offset = offset * scale;
    // A circle stays a circle under uneven scale, so the larger factor wins: radius 0.5 at scale
    // (2, -3) gives 1.5.
    s.radius = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
    return s;
}

ColliderShape2D BoxCollider2D::shapeFor(const glm::vec2& scale) const {
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Box;
    s.offset = offset * scale;
    // Mirroring must not make a size negative: size (2, 1) at scale (-3, 2) gives (3, 1).
    s.halfSize = glm::abs(size * scale) * 0.5f;
    return s;
}

ColliderShape2D EdgeCollider2D::shapeFor(const glm::vec2& scale) const {
    ColliderShape2D s;
    s.kind = ColliderShape2D::Kind::Edge;
    s.offset = offset * scale;
    // Box2D cannot make a segment shorter than its tolerance.
    for (const glm::vec2& p : points) {
        // Scaled before the length test, and compared with the last point kept, so a run of tiny
        // steps still adds a point once it has gone far enough.
        const glm::vec2 q = p * scale;
        if (s.points.empty() || glm::length(q - s.points.back()) > b2_linearSlop)
            s.points.push_back(q);
    }
    return s;
}

}  // namespace qb
