#pragma once
// ButtonAnimated: a press of any collider lifts the cake's cover (its "GoUp", and the scene's
// Plate is no longer covered) or, without a cover, sends the cake up.

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/level/cake_vertical_mover.h"

namespace quibbo {

class ButtonAnimated : public qb::Behaviour<ButtonAnimated> {
  public:
    qb::Ref<qb::Animator> _CakeCover;  // may be absent
    qb::Ref<CakeVerticalMover> cakeVerticalMover;

    void onTriggerEnter(qb::Collider& other) override;
};

}  // namespace quibbo
