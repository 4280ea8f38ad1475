#pragma once
// GeneratedPath: moves the runner's track (its own object, with the layers below it) towards
// +x, past the hero, every physics step: 30% of the way to the position advanced by step time
// x speed, so 0.3 x speed units a second. The hero entering a layer adds 0.3, the camera's die
// effect freezes it at 0, and a jam patch slows it to 0.1 while the hero is inside.

#include "engine/core/component.h"

namespace quibbo {

class GeneratedPath : public qb::Behaviour<GeneratedPath> {
  public:
    float speed = 2.f;  // the track's speed factor

    // Adds 0.3 unless the run has stopped (speed 0).
    void increaseSpeed();

    void fixedUpdate() override;
};

}  // namespace quibbo
