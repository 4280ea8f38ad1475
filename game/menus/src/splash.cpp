/*
 * Shows the overlay on its first start only; a static flag outlives scene changes.
 */
#include "game/menus/splash.h"

#include "engine/core/engine.h"

namespace quibbo {

void Splash::start() {
    if (!playOneTime) {
        gameObject().setActive(false);
        return;
    }
    playOneTime = false;
    engine().destroy(gameObject(), delayTime);
}

}  // namespace quibbo
