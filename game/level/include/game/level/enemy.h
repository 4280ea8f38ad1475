#pragma once
// Enemy: a harmful volume. On the object named "floor" anything that enters ends the level at
// the next frame: a fall through one of the table's `holes` or off its edge. Elsewhere the
// hero's touch starts the camera's die effect and plays "Damage-FX"; only a scene without
// "Damage-FX" runs the lose path from here, `delay` later. The hero's own "Mixer" handling
// names `cause` as what killed it.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "game/level/death_cause.h"

namespace quibbo {

class Enemy : public qb::Behaviour<Enemy> {
  public:
    float delay = 0.3f;  // seconds of game time before the lose path; 0 on the floor
    DeathCause cause = DeathCause::Whisk;
    // On the floor: the cells (x, z) of the holes cut through the table. The hero falls
    // straight down, so it lands under the cell it fell through.
    std::vector<glm::ivec2> holes;

    // Waits `delay`, then the lose path of the "GameManager"-tagged object, for `why`, and the
    // HUD lock.
    qb::Routine delayDieEffect(DeathCause why);

    void onTriggerEnter(qb::Collider& other) override;
};

}  // namespace quibbo
