#pragma once
// DoorBlocker: keeps a door's blocking volume in step with its animation: the box collider on
// its object is solid unless the door's animator is in its state "Open", so that a door blocks
// the cell from every side until it has swung open, and again once it has closed.

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace quibbo {

class DoorBlocker : public qb::Behaviour<DoorBlocker> {
  public:
    qb::Ref<qb::Animator> door;  // the door's animator, set in scene

    void update() override;
};

}  // namespace quibbo
