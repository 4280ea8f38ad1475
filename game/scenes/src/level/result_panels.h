#pragma once
// The level's popups over the HUD: the win and lose panels, the two message panels of the
// offers, the (later filled) fortune-wheel panel and the loading panel. Each starts hidden;
// the level flow shows them.

#include "engine/core/transform.h"
#include "game/level/game_manager.h"
#include "game/menus/choose_level_handler.h"

namespace quibbo {

// Builds them under the canvas, in drawing order, and sets the panel fields of `manager`.
void buildResultPanels(qb::Transform& canvas, GameManager& manager);

// The loading panel with its bar, for the level loader on the manager's object; built last so
// it covers everything.
void buildLoadingPanel(qb::Transform& canvas, ChooseLevelHandler& loader);

}  // namespace quibbo
