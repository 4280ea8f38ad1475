#pragma once
// The line that tells the player their progress cannot be saved, on a canvas above every
// other, added to each scene as it loads.

#include "engine/core/engine.h"

namespace quibbo {

void addSaveTroubleLineToEveryScene(qb::Engine& engine);

}  // namespace quibbo
