#pragma once
// DailyRewardNotice: shows `badge` (on the button that opens the calendar) while the
// calendar's reward can be claimed, so a player sees it from the menu.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/rewards/daily_rewards_manager_script.h"

namespace quibbo {

class DailyRewardNotice : public qb::Behaviour<DailyRewardNotice> {
  public:
    qb::Ref<DailyRewardsManagerScript> calendar;
    qb::Ref<qb::GameObject> badge;

    void update() override;
};

}  // namespace quibbo
