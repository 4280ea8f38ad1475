#pragma once
// The fortune wheel on the level scenes' wheel panel: eight candy sectors with their coin
// prizes, the pointer, the hub, the spin button and the tick.

#include "engine/core/game_object.h"
#include "game/rewards/fortune_wheel.h"

namespace quibbo {

FortuneWheel& buildWheelPanel(qb::GameObject& panel);

}  // namespace quibbo
