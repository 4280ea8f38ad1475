#pragma once
// BallRoller: pushes its ball every physics step by the input axes: (-"Vertical", 0,
// "Horizontal") x speed.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"

namespace quibbo {

class BallRoller : public qb::Behaviour<BallRoller> {
  public:
    float speed = 0.f;          // force per unit of input
    qb::Ref<qb::Rigidbody> rb;  // own, taken at start

    void start() override;
    void fixedUpdate() override;
};

}  // namespace quibbo
