/*
 * Flips the saved reduced-motion setting and then reads it back for the caption, which therefore
 * shows the stored state.
 */
#include "game/menus/reduced_motion_switch.h"

#include "game/progress/reduced_motion.h"

namespace quibbo {

void ReducedMotionSwitch::start() {
    show();
}

void ReducedMotionSwitch::toggle() {
    setReducedMotion(!reducedMotionWanted());
    show();
}

void ReducedMotionSwitch::show() {
    if (state) state->text = reducedMotionWanted() ? "On" : "Off";
}

}  // namespace quibbo
