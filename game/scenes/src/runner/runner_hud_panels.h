#pragma once
// The runner's interface: the canvas "Runner_Canvas" with the star count (tagged "StarText")
// and the pause button, the pause panel and the result panel, wired to a RunnerHud.

#include "engine/core/scene.h"
#include "game/runner/runner_hud.h"

namespace quibbo {

RunnerHud& buildRunnerHud(qb::Scene& scene);

}  // namespace quibbo
