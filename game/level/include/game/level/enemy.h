#pragma once
// Enemy: a harmful volume. On the object named "floor" anything that enters ends the level at
// the next frame. Elsewhere the hero's touch starts the camera's die effect and plays
// "Damage-FX"; only a scene without "Damage-FX" runs the lose path from here, `delay` later.

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace quibbo {

class Enemy : public qb::Behaviour<Enemy> {
  public:
    float delay = 0.3f;  // seconds of game time before the lose path; 0 on the floor

    // Waits `delay`, then the lose path of the "GameManager"-tagged object and the HUD lock.
    qb::Routine delayDieEffect();

    void onTriggerEnter(qb::Collider& other) override;
};

}  // namespace quibbo
