#pragma once
// A rewarded-ad offer on a level's button.

#include "engine/ui/button.h"
#include "game/rewards/ad_button.h"

namespace quibbo {

// Makes `button` (a candy button) a rewarded-ad button of `type`: a spent day greys it out with
// its label saying so, and a video mark ("<button's name>VideoMark") sits on its top right
// corner. Its tap is the caller's to bind.
AdButton& videoOffer(qb::Button& button, RewardType type);

// A videoOffer whose tap checks the day's limit and hands the offer to the level's manager.
AdButton& adOffer(qb::Button& button, RewardType type);

}  // namespace quibbo
