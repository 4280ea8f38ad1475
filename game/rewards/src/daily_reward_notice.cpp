/*
 * Polls the calendar each frame and switches the badge only when its state has to change.
 */
#include "game/rewards/daily_reward_notice.h"

namespace quibbo {

void DailyRewardNotice::update() {
    if (!badge) return;
    const bool ready = calendar && calendar->rewardReady() && !calendar->isClaiming;
    if (badge->activeSelf() != ready) badge->setActive(ready);
}

}  // namespace quibbo
