#pragma once
// The finale: the panel the last level's Next (or skip) opens in place of a level 51, with the
// stars earned of 150 counting up, a burst of sparkles and the way home.

#include "engine/core/transform.h"
#include "game/level/game_manager.h"

namespace quibbo {

// Builds the hidden panel "FinalePanel" under the canvas and sets `manager.finalePanel`.
void buildFinalePanel(qb::Transform& canvas, GameManager& manager);

}  // namespace quibbo
