/*
 * Reports the hero's touch, with this object and its text, to the RunnerHud; without one, nothing
 * happens.
 */
#include "game/runner/runner_hazard.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/runner/runner_hud.h"

namespace quibbo {

void RunnerHazard::onTriggerEnter(qb::Collider& other) {
    if (!other.compareTag("Player")) return;
    if (auto* hud = engine().findObjectOfType<RunnerHud>()) hud->hitBy(gameObject(), what);
}

}  // namespace quibbo
