#pragma once
// SphereCollider: a ball. Under a non-uniform scale the largest axis scales the radius.

#include "engine/physics/collider.h"

namespace qb {

class SphereCollider : public Behaviour<SphereCollider, Collider> {
  public:
    ColliderField<float> radius{0.5f};  // local units

  private:
    ColliderShape shapeFor(const glm::vec3& scale) const override;
    void fitTo(const Bounds& local) override;  // the sphere that holds the box's largest extent
};

}  // namespace qb
