#pragma once
// CapsuleCollider: a cylinder with half-sphere caps along one local axis. `height` is the full
// length, caps included; a height below twice the radius gives a sphere.

#include "engine/physics/collider.h"

namespace qb {

class CapsuleCollider : public Behaviour<CapsuleCollider, Collider> {
  public:
    enum class Direction { X, Y, Z };
    ColliderField<float> radius{0.5f};  // local units
    ColliderField<float> height{2.f};   // local units, along `direction`
    ColliderField<Direction> direction{Direction::Y};

  private:
    ColliderShape shapeFor(const glm::vec3& scale) const override;
    void fitTo(const Bounds& local) override;  // length along `direction`, radius across it
};

}  // namespace qb
