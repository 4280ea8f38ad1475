#pragma once
// BoxCollider2D: a rectangle around the object's origin (plus offset).

#include "engine/physics/collider_2d.h"

namespace qb {

class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D> {
  public:
    glm::vec2 size{1.f};  // full width and height

  private:
    ColliderShape2D shapeFor(const glm::vec2& scale) const override;
};

}  // namespace qb
