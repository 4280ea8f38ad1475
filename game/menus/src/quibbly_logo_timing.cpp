/*
 * Sets five letters wobbling 0.1 s apart, in the order 1, 5, 3, 2, 4, the first of them timeDelay0
 * seconds after the call.
 */
#include "game/menus/quibbly_logo_timing.h"

#include "game/menus/quibbo_shader_controller.h"

namespace quibbo {

void QuibblyLogoTiming::Move(float timeDelay0) {
    const auto wobble = [](const qb::Ref<QuibboShaderController>& letter, float after) {
        if (letter) letter->Clicked_with_delay(after);
    };
    wobble(Letter1, timeDelay0);
    wobble(Letter2, timeDelay0 + 0.3f);
    wobble(Letter3, timeDelay0 + 0.2f);
    wobble(Letter4, timeDelay0 + 0.4f);
    wobble(Letter5, timeDelay0 + 0.1f);
}

}  // namespace quibbo
