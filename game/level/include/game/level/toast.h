#pragma once
// Toast: the slot of a toaster. Two seconds after the hero (tag "Player") enters it, the
// toaster jumps (at 2.5 speed) and the hero gets an upward force of 100 for one physics step.
// A second entry while a throw is pending adds no second throw.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/level/toaster_button_manager.h"

namespace quibbo {

class Toast : public qb::Behaviour<Toast> {
  public:
    bool flag = true;  // ready; false while a throw is pending
    qb::Ref<ToasterButtonManager> toasterButton;

    void onTriggerEnter(qb::Collider& other) override;

  private:
    qb::Routine throwHero(qb::Ref<qb::GameObject> hero);
};

}  // namespace quibbo
