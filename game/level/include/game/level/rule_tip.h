#pragma once
// RuleTip: a first-time tip of a rule (the two stars, the spatula). On `level`, until the
// player has won it once (its saved stars are still 0), it shows `tip` for `showSeconds` of
// game time at the level's start; on any other level, or once won, the tip stays hidden. It
// leaves early, for good, once the HUD locks the hero (a pause, the cake, a death), so it never
// peeks out from behind a panel.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace quibbo {

class RuleTip : public qb::Behaviour<RuleTip> {
  public:
    qb::Ref<qb::GameObject> tip;
    int level = 1;
    float showSeconds = 6.f;

    void start() override;
    void update() override;

  private:
    qb::Routine hideLater();
};

}  // namespace quibbo
