#pragma once
// MicroWaveDoorManager: the microwave's button. A press of any collider opens the door
// ("open"); with `typeOfButton` -1 it is a spring button and the door closes ("close") when the
// press ends, otherwise the door stays open.

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace quibbo {

class MicroWaveDoorManager : public qb::Behaviour<MicroWaveDoorManager> {
  public:
    qb::Ref<qb::Animator> animator;  // the door
    int typeOfButton = 0;

    void onTriggerEnter(qb::Collider& other) override;
    void onTriggerExit(qb::Collider& other) override;

  private:
    void press(bool down);
};

}  // namespace quibbo
