#pragma once
// The start scene's bonus screen: the prize machine with its glass of balls on the 2D world,
// the lever, the drop chute and tray, the reward window with its shine and flares, and the
// bonus decorations (smoke, a spawned row of stars, tabs).

#include "engine/core/game_object.h"
#include "start/start_menu_parts.h"

namespace quibbo::start_menu {

// Builds the hidden "PrizeMachineScreen", and the main menu's "PrizeMachineButton" that shows it.
qb::GameObject& prizeMachineScreen(qb::Scene& scene, qb::Transform& canvas);

}  // namespace quibbo::start_menu
