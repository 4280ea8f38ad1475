#pragma once
// The start scene's way back, where there is nothing further back: a panel that asks whether to
// quit, opened by going back (Escape, a controller's B, a phone's Back) when no other panel is
// open. "Stay" (the main choice, and the way back out of it) closes it; "Quit" saves and quits.

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace quibbo::start_menu {

// "QuitPanel" (hidden) on the canvas, and the scene's BackAction that opens it.
qb::GameObject& quitPanel(qb::Scene& scene, qb::Transform& canvas);

}  // namespace quibbo::start_menu
