#pragma once
// Rotator: turns its object steadily, rotationSpeed degrees per second of game time, about its
// forward axis.

#include "engine/core/component.h"

namespace quibbo {

class Rotator : public qb::Behaviour<Rotator> {
  public:
    float rotationSpeed = 5.f;

    void update() override;
};

}  // namespace quibbo
