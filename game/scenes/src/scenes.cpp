/*
 * Fills the engine's scene list in one call: menus first, then the levels, which need the content
 * directory, then the runner, then the save-trouble line.
 */
#include "game/scenes/scenes.h"

#include "game/scenes/level_scene.h"
#include "game/scenes/menu_scenes.h"
#include "game/scenes/runner_scene.h"
#include "kit/save_trouble_line.h"

namespace quibbo {

void registerScenes(qb::Engine& engine, const std::filesystem::path& contentDir) {
    registerMenuScenes(engine);  // "Splash" (the first scene), "Start", "Tutorial"
    registerLevelScenes(engine, contentDir);
    registerRunnerScene(engine);
    addSaveTroubleLineToEveryScene(engine);
}

}  // namespace quibbo
