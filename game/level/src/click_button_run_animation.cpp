/*
 * When a collider enters the trigger, starts the object's own "RunAnimation" and then, by
 * operationId, disables the linked animator (2) or flips its named parameter (1).
 */
#include "game/level/click_button_run_animation.h"

#include "engine/core/game_object.h"

namespace quibbo {

void ClickButtonRunAnimation::onTriggerEnter(qb::Collider&) {
    if (auto* own = getComponent<qb::Animator>()) own->setBool("RunAnimation", true);
    if (!animator) return;
    if (operationId == 2)
        animator->setEnabled(false);
    else if (operationId == 1)
        animator->setBool(parameterName, !animator->getBool(parameterName));
}

}  // namespace quibbo
