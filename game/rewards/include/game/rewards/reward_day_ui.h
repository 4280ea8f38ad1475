#pragma once
// RewardDayUI: one tile of the daily calendar, a plain record the scene fills in.

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace quibbo {

struct RewardDayUI {
    qb::Ref<qb::Image> dayImage;        // its picture shows the tile's state
    qb::Ref<qb::GameObject> checkMark;  // shown on claimed days
    qb::Ref<qb::Text> rewardValueText;  // the tile's coin amount
};

}  // namespace quibbo
