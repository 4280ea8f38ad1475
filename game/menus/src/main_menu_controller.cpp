/*
 * Loads the scene named by mainMenuSceneName as soon as it is called.
 */
#include "game/menus/main_menu_controller.h"

#include "engine/core/engine.h"

namespace quibbo {

void MainMenuController::GoToStartMenu() {
    engine().loadScene(mainMenuSceneName);
}

}  // namespace quibbo
