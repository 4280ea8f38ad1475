#pragma once
// HeroSquash: the hero's wobble. Sits on the hero's visual child (its mesh and eyes) and, while
// the Quibbo on the parent rolls, squashes it a little along the axis that pointed up when the
// roll began and swells it across, most at the middle of the quarter turn. Looks only: the collider
// and the roll are the parent's and never change size. Still with reduced motion (read at start).

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/level/quibbo.h"

namespace quibbo {

class HeroSquash : public qb::Behaviour<HeroSquash> {
  public:
    float squash = 0.12f;        // share of the height lost at mid-roll
    float swell = 0.06f;         // share of the width gained at mid-roll
    bool reducedMotion = false;  // set from the player's switch at start: no wobble

    void start() override;
    void lateUpdate() override;

  private:
    int axisNearestUp() const;
    qb::Ref<Quibbo> hero_;
    float rolledFor_ = 0.f;  // seconds of game time since the current roll began
    int upAxis_ = 1;         // the own axis that pointed up when it began
};

}  // namespace quibbo
