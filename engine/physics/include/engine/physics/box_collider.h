#pragma once
// BoxCollider: an oriented box around the object's centre.

#include "engine/physics/collider.h"

namespace qb {

class BoxCollider : public Behaviour<BoxCollider, Collider> {
  public:
    ColliderField<glm::vec3> size{glm::vec3(1.f)};  // full edge lengths in local units

  private:
    ColliderShape shapeFor(const glm::vec3& scale) const override;
    void fitTo(const Bounds& local) override;
};

}  // namespace qb
