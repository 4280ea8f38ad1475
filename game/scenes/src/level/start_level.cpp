/*
 * Loads a level without a menu: a new object gets a ChooseLevelHandler, which is given the level
 * number.
 */
#include "game/scenes/start_level.h"

#include "game/menus/choose_level_handler.h"

namespace quibbo {

void startLevel(qb::Engine& engine, int levelNumber) {
    auto& loader = engine.createObject("Level Loader").addComponent<ChooseLevelHandler>();
    loader.Enabled = true;  // no pages to show
    loader.loadLevel(levelNumber);
}

}  // namespace quibbo
