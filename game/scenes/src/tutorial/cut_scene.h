#pragma once
// The cut-scene that opens the tutorial: two shots with black-screen cuts, skippable by a
// tap (see QuibboAnimationManager). Each shot is a 3D kitchen with its own camera and the game's
// hero, rigged to a skeleton whose animations its BonaroAnimationManager plays (asleep under the
// moon; then a hop at the smell of the cake), and its line on a canvas of its own above the
// tutorial. `onFinished` runs when it ends (the tutorial's own camera comes back then) and the
// skip's canvas goes a moment later, once the last black screen has cleared.

#include <functional>

#include "engine/core/scene.h"

namespace quibbo {

class QuibboAnimationManager;

QuibboAnimationManager& buildCutScene(qb::Scene& scene, std::function<void()> onFinished);

}  // namespace quibbo
