#pragma once
// The cut-scene that opens the tutorial: two shots with black-screen cuts, skippable by a
// tap (see QuibboAnimationManager). It plays on its own canvas, above the tutorial;
// `onFinished` runs when it ends and the canvas goes a moment later, once the last black
// screen has cleared.

#include <functional>

#include "engine/core/scene.h"

namespace quibbo {

class QuibboAnimationManager;

QuibboAnimationManager& buildCutScene(qb::Scene& scene, std::function<void()> onFinished);

}  // namespace quibbo
