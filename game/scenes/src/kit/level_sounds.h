#pragma once
// The sound objects of a level scene: the level's components find them by name.

#include "engine/core/scene.h"

namespace quibbo::level_sounds {

// "QuibblyMove-FX", "Death-FX", "Damage-FX", "DeathSound", "Stars-FX" and "FinishLevel-FX",
// each a root object with an AudioSource holding its clip from the sound catalogue.
void addSoundObjects(qb::Scene& scene);

}  // namespace quibbo::level_sounds
