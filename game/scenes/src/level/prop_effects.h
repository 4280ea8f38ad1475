#pragma once
// The props' particle effects: the kettle's steam, a burner's flame, the trail behind a hero
// thrown by the plate, the splash of the water. Each returns the system it put on `object`.

#include "engine/anim/particle_system.h"
#include "engine/core/game_object.h"

namespace quibbo::prop_effects {

qb::ParticleSystem& steam(qb::GameObject& object);
qb::ParticleSystem& flame(qb::GameObject& object);
qb::ParticleSystem& trail(qb::GameObject& object);
qb::ParticleSystem& splash(qb::GameObject& object);  // one burst, as it is made

}  // namespace quibbo::prop_effects
