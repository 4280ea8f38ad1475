/*
 * Opens, closes or toggles the daily reward panel; with no panel set, the calls do nothing.
 */
#include "game/rewards/ui_controller.h"

namespace quibbo {

void UIController::OpenDailyReward() {
    if (dailyRewardPanel) dailyRewardPanel->setActive(true);
}

void UIController::CloseDailyReward() {
    if (dailyRewardPanel) dailyRewardPanel->setActive(false);
}

void UIController::ToggleDailyReward() {
    if (dailyRewardPanel) dailyRewardPanel->setActive(!dailyRewardPanel->activeSelf());
}

}  // namespace quibbo
