// The page tells the game its safe area again when the window turns or changes size
// (web/page/page.js); at start it comes with the settings.
#include <emscripten/emscripten.h>

#include "engine/core/engine.h"
#include "engine/ui/ui_system.h"

extern "C" EMSCRIPTEN_KEEPALIVE void quibbo_set_safe_area(float top, float bottom, float left,
                                                          float right) {
    qb::Engine* engine = qb::Engine::current();
    if (!engine) return;
    if (auto* ui = engine->findSystem<qb::UiSystem>()) ui->setSafeArea({top, bottom, left, right});
}
