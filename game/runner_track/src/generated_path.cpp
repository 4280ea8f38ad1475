/*
 * Moves the track by a fixed share of its speed: at speed 2, 0.6 units a second.
 */
#include "game/runner_track/generated_path.h"

#include "engine/core/engine.h"

namespace quibbo {

void GeneratedPath::increaseSpeed() {
    if (speed != 0.f) speed += 0.3f;
}

void GeneratedPath::fixedUpdate() {
    const float advance = engine().time().fixedDeltaTime * speed;
    transform().translate({0.3f * advance, 0.f, 0.f});
}

}  // namespace quibbo
