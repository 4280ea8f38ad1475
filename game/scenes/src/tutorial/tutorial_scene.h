#pragma once
// The scene "Tutorial": the hero on a small table, the pointer, the showcase objects (cake,
// stars, ant, mixer, coffee, boiling pot), the instruction and story panels and a skip button.

#include "engine/core/scene.h"

namespace quibbo {

void buildTutorialScene(qb::Scene& scene);

}  // namespace quibbo
