/*
 * Ties a button's trigger to three things: an enter runs its animation, sends cakeVerticalMover in
 * direction -1 and stops the spatulas, and an exit reverses all three through the same press.
 */
#include "game/level/push_animated_button.h"

#include "engine/core/game_object.h"

#include "engine/anim/animator.h"

namespace quibbo {

namespace {
void runSpatulas(const qb::Ref<qb::GameObject>& spatulas, bool run) {
    if (!spatulas) return;
    // Switches the whole animator off and on instead of setting a parameter.
    if (auto* animator = spatulas->getComponent<qb::Animator>()) animator->setEnabled(run);
}
}  // namespace

void PushAnimatedButton::StopSpatula() {
    runSpatulas(spatuls, false);
}

void PushAnimatedButton::PlaySpatula() {
    runSpatulas(spatuls, true);
}

void PushAnimatedButton::press(bool down) {
    if (auto* own = getComponent<qb::Animator>()) own->setBool("RunAnimation", down);
    // Set outright rather than negated, so a repeated enter keeps -1.
    if (cakeVerticalMover) cakeVerticalMover->direction = down ? -1 : 1;
    if (down)
        StopSpatula();
    else
        PlaySpatula();
}

void PushAnimatedButton::onTriggerEnter(qb::Collider&) {
    press(true);
}

void PushAnimatedButton::onTriggerExit(qb::Collider&) {
    press(false);
}

}  // namespace quibbo
