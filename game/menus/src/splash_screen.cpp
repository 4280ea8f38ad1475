/*
 * Waits in a routine and then loads the start scene; the load is announced before the wait, with
 * the wait's length.
 */
#include "game/menus/splash_screen.h"

#include "engine/core/engine.h"
#include "engine/ui/scene_fade.h"
#include "game/progress/saved_state.h"

namespace quibbo {

void SplashScreen::start() {
    startRoutine(loadStartAfterPause());
}

qb::Routine SplashScreen::loadStartAfterPause() {
    qb::announceSceneLoad(engine(), static_cast<float>(kSeconds));
    co_await qb::waitSeconds(kSeconds);
    engine().loadScene(scenes::kStart);
}

}  // namespace quibbo
