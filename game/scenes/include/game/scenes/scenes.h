#pragma once
// Every scene of the game, registered with the engine by name.

#include "engine/core/engine.h"

namespace quibbo {

inline constexpr const char* kFirstScene = "Splash";

void registerScenes(qb::Engine& engine);

}  // namespace quibbo
