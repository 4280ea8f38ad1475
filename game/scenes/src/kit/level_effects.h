#pragma once
// The level scenes' particle effects: the templates that stars and the level flow copy, and
// the sparkle bursts of the interface.

#include <string>

#include "engine/anim/particle_system.h"
#include "engine/core/scene.h"
#include "kit/widgets.h"

namespace quibbo::level_effects {

// "PowerupGlow" and "StarExplosion": found by name by every star, so they stay active, but
// idle (a star plays its own copies). Returns the hero's explosion template, which plays as
// soon as a copy is made: it waits under an inactive holder so that it never plays itself.
qb::GameObject& addTemplates(qb::Scene& scene);

// A burst of sparkles on the interface, idle until played (UI particles live in screen pixels).
qb::ParticleSystem& interfaceBurst(qb::Transform& parent, std::string name,
                                   const widgets::Place& place, bool playOnAwake = false);

}  // namespace quibbo::level_effects
