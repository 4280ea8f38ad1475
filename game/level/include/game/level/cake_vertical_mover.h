#pragma once
// CakeVerticalMover: rides the cake up (`direction` 1) or down (-1) between `_MinY` and `_MaxY`
// of its local height at `_Speed`, stretching or squeezing the stand (tag "Stand") as it goes:
// by 3.0 x _Speed x (max - min stand scale) per second up, 3.2 x ... down. Bounds are tested
// before each step, so the cake may pass one by a frame's step. Set by the two cake buttons.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace quibbo {

class CakeVerticalMover : public qb::Behaviour<CakeVerticalMover> {
  public:
    float _Speed = 1.f;  // units per second
    float _MaxY = 0.f;
    float _MinY = 0.f;
    float _MinStandScale = 0.f;
    float _MaxStandScale = 0.f;
    qb::Ref<qb::GameObject> _Stand;  // found by the tag "Stand" at creation; may be absent
    int direction = 0;               // 1 rising, -1 sinking, 0 still

    void awake() override;
    void update() override;
};

}  // namespace quibbo
