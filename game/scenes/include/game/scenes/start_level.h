#pragma once
// Starting a level from outside the menus (the app's --level N): the same road as a level
// button, ChooseLevelHandler::loadLevel. The time scale goes to 1 at once; one second of game
// time later GameManager::levelToPlay becomes `levelNumber` and the level's scene loads in
// the background.

#include "engine/core/engine.h"

namespace quibbo {

// Puts a loader object ("Level Loader") in the active scene and asks it for the level, so
// call it once the first scene is built; the loader goes with that scene when the level
// scene replaces it.
void startLevel(qb::Engine& engine, int levelNumber);

}  // namespace quibbo
