#pragma once
// The menu scenes: the splash scene (kFirstScene, "Splash": a 3-second title card that loads
// "Start"), the start scene "Start" and "Tutorial".

#include "engine/core/engine.h"

namespace quibbo {

void registerMenuScenes(qb::Engine& engine);

}  // namespace quibbo
