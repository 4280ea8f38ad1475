#pragma once
// The coin popup every coin reward plays: its own canvas above the scene's interface, with a
// glowing coin, a burst of sparkles and the "+amount" text, hidden until AnmationTest plays it.

#include "engine/core/scene.h"
#include "game/popup/anmation_test.h"

namespace quibbo {

AnmationTest& buildCoinPopup(qb::Scene& scene);

}  // namespace quibbo
