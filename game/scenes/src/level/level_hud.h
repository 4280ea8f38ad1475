#pragma once
// The level scene's interface: the canvas "Levels_Canvas" with its ScoreLevelUIManager, the
// in-play score panel, the pause panel (with its question before Quit), the result panels, the
// message popups, the fortune-wheel panel, the finale after the last level and the loading
// panel. Buttons call the GameManager and the HUD.

#include <string>

#include "engine/core/scene.h"
#include "game/level/game_manager.h"
#include "game/level/score_level_ui_manager.h"
#include "game/menus/choose_level_handler.h"

namespace quibbo {

// The HUD's steps: each star and the cake move the star bar one step.
inline constexpr int kStarBarSteps = 4;

// Builds the canvas and wires the HUD manager, the panels of `manager` and the loading panel
// of `loader`; `title` is the caption of the level being played ("Level 3 · Mind the Gap") and
// `tip` its tip, told the first time it is played (none when empty).
ScoreLevelUIManager& buildLevelHud(qb::Scene& scene, GameManager& manager,
                                   ChooseLevelHandler& loader, const std::string& title,
                                   const std::string& tip);

}  // namespace quibbo
