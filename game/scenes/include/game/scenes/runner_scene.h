#pragma once
// The endless runner's scene "EndlessRunner".

#include "engine/core/engine.h"

namespace quibbo {

void registerRunnerScene(qb::Engine& engine);

// The track (its generator and path, the first layer, the layer and object templates), the
// hero tagged "Player", the following camera, the HUD with "StarText", the sounds and the
// swipe reader in runner mode.
void buildRunnerScene(qb::Scene& scene);

}  // namespace quibbo
