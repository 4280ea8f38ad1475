#include "game/scenes/scenes.h"

namespace quibbo {

void registerScenes(qb::Engine& engine) {
    // The splash scene is still empty: the title card comes with the menus.
    engine.registerScene(kFirstScene, [](qb::Scene&) {});
}

}  // namespace quibbo
