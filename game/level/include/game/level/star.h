#pragma once
// Star: a collectable. It glows while it waits (its own copy of "PowerupGlow"); when the
// object tagged "Player" touches it, its burst (a copy of "StarExplosion" left where the star
// was) plays, the level counts one more star, "Stars-FX" plays and the star is removed.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace quibbo {

class Star : public qb::Behaviour<Star> {
  public:
    qb::Ref<qb::GameObject> starPowerUp;   // made before the first frame, a child of the star
    qb::Ref<qb::GameObject> starExpliosn;  // made before the first frame, at the scene's top

    void start() override;
    void onTriggerEnter(qb::Collider& other) override;
};

}  // namespace quibbo
