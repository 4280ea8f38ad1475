/*
 * Drives a door animator and the button's own animator from trigger contacts: an enter opens the
 * door, and an exit closes it only for a spring button.
 */
#include "game/level/micro_wave_door_manager.h"

#include "engine/core/game_object.h"

namespace quibbo {

namespace {
constexpr int kSpringButton = -1;
}

void MicroWaveDoorManager::press(bool down) {
    if (animator) {
        // Cleared first so that open and close are not both left true.
        animator->setBool("open", false);
        animator->setBool("close", false);
    }
    if (auto* own = getComponent<qb::Animator>()) own->setBool("RunAnimation", down);
    if (animator) animator->setBool(down ? "open" : "close", true);
}

void MicroWaveDoorManager::onTriggerEnter(qb::Collider&) {
    press(true);
}

void MicroWaveDoorManager::onTriggerExit(qb::Collider&) {
    if (typeOfButton == kSpringButton) press(false);
}

}  // namespace quibbo
