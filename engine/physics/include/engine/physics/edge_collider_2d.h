#pragma once
// EdgeCollider2D: an open chain of line segments through `points` (local units, plus offset).
// Each segment blocks from both sides. Points closer than half a centimetre to the previous one
// are skipped; fewer than two points make no shape.

#include <vector>

#include "engine/physics/collider_2d.h"

namespace qb {

class EdgeCollider2D : public Behaviour<EdgeCollider2D, Collider2D> {
  public:
    std::vector<glm::vec2> points{{-0.5f, 0.f}, {0.5f, 0.f}};

  private:
    ColliderShape2D shapeFor(const glm::vec2& scale) const override;
};

}  // namespace qb
