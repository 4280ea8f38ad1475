#pragma once
// One level object of a level scene, built from its layout: the table, the hero, the stars,
// the cake, mixers and spatulas, and the level's own camera framed on its table. It is left
// inactive; LevelManager shows the one being played.

#include <string>

#include "engine/core/scene.h"
#include "game/content/level_layout.h"

namespace quibbo {

// The object "Level<N>" (N the level's number in the game). A null layout (a level the file
// does not have, or a file that failed to load) gives an empty level with only its camera.
qb::GameObject& buildLevelObject(qb::Scene& scene, int levelNumber, const LevelLayout* layout);

}  // namespace quibbo
