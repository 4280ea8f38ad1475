/*
 * Keeps the box collider enabled except while the door is in its "Open" state, writing only on a
 * change.
 */
#include "game/level/door_blocker.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"

namespace quibbo {

void DoorBlocker::update() {
    auto* box = getComponent<qb::BoxCollider>();
    if (!door || !box) return;
    const bool open = door->isInState("Open");
    if (box->enabled() == open) box->setEnabled(!open);
}

}  // namespace quibbo
