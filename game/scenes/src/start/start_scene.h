#pragma once
// The start scene "Start": the main menu over the kitchen table, its sliding settings, about
// and leaderboard panels, the level-selection screen and the loading panel.

#include "engine/core/scene.h"

namespace quibbo {

void buildStartScene(qb::Scene& scene);

}  // namespace quibbo
