#pragma once
// The first scene, "Splash": the title card for 3 seconds, then "Start". It makes the game's
// sounds and holds the music keeper, which lives on from here.

#include "engine/core/scene.h"

namespace quibbo {

void buildSplashScene(qb::Scene& scene);

}  // namespace quibbo
