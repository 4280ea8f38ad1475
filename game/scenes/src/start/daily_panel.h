#pragma once
// The start scene's daily calendar: the "DailyButton" beside the coins (with a notice while a
// reward is ready), the hidden "DailyRewardPanel" with its seven tiles, countdown and claim
// button, and the calendar object that asks the time service.

#include "engine/core/game_object.h"
#include "start/start_menu_parts.h"

namespace quibbo::start_menu {

void dailyRewards(qb::Transform& canvas, qb::Transform& menu);

}  // namespace quibbo::start_menu
