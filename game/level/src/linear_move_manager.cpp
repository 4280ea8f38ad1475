/*
 * Moves an object to and fro along its local z between _MinZ and _MaxZ, turning it round at either
 * end or when something is in its way. direction picks the branch: 1 goes up, -1 goes down.
 */
#include "game/level/linear_move_manager.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"

namespace quibbo {

void LinearMoveManager::update() {
    // A stopped game stops it, turns and all, so a pause leaves its rhythm as it was.
    if (engine().time().deltaTime <= 0.f) return;
    const float z = transform().localPosition().z;
    const float step = engine().time().deltaTime * _Speed;
    if (direction == 1) {
        // The limit is checked before the step, so it can be passed by less than one step: from
        // 4.95 with a step of 0.1 and a limit of 5 it reaches 5.05 and turns at the next update.
        if (z < _MaxZ && wayAheadFree()) {
            transform().setLocalPosition(transform().localPosition() + glm::vec3(0.f, 0.f, step));
        } else {
            // Turning takes an update of its own and swings forward round, so the next look ahead
            // points the new way.
            transform().rotate(transform().up(), -180.f);
            direction = -1;
        }
    } else if (direction == -1) {
        if (z > _MinZ && wayAheadFree()) {
            transform().setLocalPosition(transform().localPosition() - glm::vec3(0.f, 0.f, step));
        } else {
            transform().rotate(transform().up(), 180.f);
            direction = 1;
        }
    }
}

TimedPhase LinearMoveManager::phase() const {
    const float z = transform().localPosition().z;
    // Expressed in seconds of travel: z 3 at speed 2 gives 1.5. At speed 0 the plain z avoids a
    // division by zero.
    return {direction, _Speed != 0.f ? z / std::abs(_Speed) : z};
}

// Any collider blocks, whatever its tag.
bool LinearMoveManager::wayAheadFree() const {
    auto* physics = engine().findSystem<qb::PhysicsWorld>();
    // Without physics the way counts as free, and only the limits turn it.
    if (!physics) return true;
    return !physics->raycast(transform().position(), transform().forward(), kLookAhead);
}

}  // namespace quibbo
