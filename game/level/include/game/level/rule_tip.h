#pragma once
// RuleTip: a first-time tip of a rule or of a prop met for the first time (the two stars, the
// spatula, the jam, the knife...). On `level`, once per player, it shows `tip` for
// `showSeconds` of game time at the level's start and saves that it did (keys::levelTipSeen);
// on any other level, once shown, or on a level already won, the tip stays hidden. It leaves
// early, for good, once the HUD locks the hero (a pause, the cake, a death), so it never peeks
// out from behind a panel.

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
