/*
 * Turns a press into an animation and a click; Back restores the look a frame later, and presses
 * until then are ignored.
 */
#include "game/rewards/claw_crane_button.h"

namespace quibbo {

void ClawCraneButton::onPointerDown(const qb::PointerEvent&) {
    if (isRunning(back_)) return;
    if (animator) animator->setTrigger("Pressed");
    onClick.invoke();
    back_ = startRoutine(Back());
}

qb::Routine ClawCraneButton::Back() {
    co_await qb::nextFrame();
    if (animator) animator->setTrigger("Normal");
}

}  // namespace quibbo
