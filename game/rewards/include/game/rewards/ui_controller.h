#pragma once
// UIController: the buttons' switch for the daily reward panel. Each operation does nothing
// while dailyRewardPanel is not set.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace quibbo {

class UIController : public qb::Behaviour<UIController> {
  public:
    qb::Ref<qb::GameObject> dailyRewardPanel;

    void OpenDailyReward();
    void CloseDailyReward();
    void ToggleDailyReward();  // its own active flag decides
};

}  // namespace quibbo
