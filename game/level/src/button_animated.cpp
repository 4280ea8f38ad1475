/*
 * Any collider entering runs the button's animation, then either lifts the cake cover and lets the
 * Plate respond to the hero, or, without a cover, sets the cake moving up.
 */
#include "game/level/button_animated.h"

#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "game/level/plate.h"

namespace quibbo {

void ButtonAnimated::onTriggerEnter(qb::Collider&) {
    if (auto* own = getComponent<qb::Animator>()) own->setBool("RunAnimation", true);
    if (_CakeCover) {
        _CakeCover->setBool("GoUp", true);
        if (auto* plate = engine().findObjectOfType<Plate>()) plate->isCakeCovered = false;
    } else if (cakeVerticalMover) {
        cakeVerticalMover->direction = 1;
    }
}

}  // namespace quibbo
