#pragma once
// The question the pause panel's Quit asks before the game closes: "Leave the game?" on its own
// layer over the pause panel, with Stay (back to the pause panel, the Return key's choice) and
// Leave (the HUD's close).

#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "game/level/score_level_ui_manager.h"

namespace quibbo {

// Builds the hidden layer "LeavePanel" under `pausePanel` and makes `quit` show it.
void askBeforeLeaving(qb::Button& quit, qb::Transform& pausePanel, ScoreLevelUIManager& hud);

}  // namespace quibbo
