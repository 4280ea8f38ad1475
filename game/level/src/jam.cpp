/*
 * Changes the hero's speed while it is inside this trigger and sets another as it leaves. A level
 * hero has just its own speed changed; for a runner, the generated path changes too. The path's
 * earlier speed waits in pathSpeed from entry to exit.
 */
#include "game/level/jam.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "game/level/quibbo.h"
#include "game/runner_track/generated_path.h"
#include "game/runner_track/runner_quibbo.h"

namespace quibbo {

void Jam::onTriggerEnter(qb::Collider& other) {
    if (!other.compareTag("Player")) return;
    if (auto* hero = other.gameObject().getComponent<Quibbo>()) {
        hero->speed = kLevelHeroInside;
        return;
    }
    if (auto* path = engine().findObjectOfType<GeneratedPath>()) {
        // Must be read before the next line overwrites it, or the exit would give back the speed
        // used inside.
        pathSpeed = path->speed;
        // A track that stands still is left so; entering must not start it again.
        if (path->speed != 0.f) path->speed = kTrackInside;
    }
    if (auto* runner = other.gameObject().getComponent<RunnerQuibbo>())
        runner->speed = kRunnerHeroInside;
}

void Jam::onTriggerExit(qb::Collider& other) {
    if (!other.compareTag("Player")) return;
    if (auto* hero = other.gameObject().getComponent<Quibbo>()) {
        hero->speed = kHeroLeaving;
        return;
    }
    if (auto* runner = other.gameObject().getComponent<RunnerQuibbo>())
        runner->speed = kHeroLeaving;
    // The die effect may have stopped the run while the hero was inside.
    if (auto* path = engine().findObjectOfType<GeneratedPath>(); path && path->speed != 0.f)
        path->speed = pathSpeed;
}

}  // namespace quibbo
