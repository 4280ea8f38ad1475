/*
 * Gives the engine the builder functions of the splash, start and tutorial scenes under their
 * scene names, with the splash as the first scene.
 */
#include "game/scenes/menu_scenes.h"

#include "game/progress/saved_state.h"
#include "game/scenes/scenes.h"
#include "splash/splash_scene.h"
#include "start/start_scene.h"
#include "tutorial/tutorial_scene.h"

namespace quibbo {

void registerMenuScenes(qb::Engine& engine) {
    engine.registerScene(kFirstScene, buildSplashScene);
    engine.registerScene(scenes::kStart, buildStartScene);
    engine.registerScene(scenes::kTutorial, buildTutorialScene);
}

}  // namespace quibbo
