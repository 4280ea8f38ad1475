#pragma once
// CircleCollider2D: a disc. Under a non-uniform scale the larger of x and y scales the radius.

#include "engine/physics/collider_2d.h"

namespace qb {

class CircleCollider2D : public Behaviour<CircleCollider2D, Collider2D> {
  public:
    float radius = 0.5f;

  private:
    ColliderShape2D shapeFor(const glm::vec2& scale) const override;
};

}  // namespace qb
