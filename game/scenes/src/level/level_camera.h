#pragma once
// Framing a level's table: the camera looks along −x (screen-up rolls towards −x, +z is on
// the right), tilted down, as close as it can while the whole table and what stands on it fit
// the screen between the HUD's top bar and the bottom edge.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/camera.h"

namespace quibbo {

// The screen framed for when none is known yet (the default window, 540 × 1110).
inline constexpr glm::vec2 kFramingScreen{540.f, 1110.f};

// The table covers the cells from `minCell` to `maxCell` (world x, z of cell centres, each
// one unit square), seen on a screen of `screen` pixels. Moves the camera's object, sets its
// field of view and returns the point on the table it looks at.
glm::vec3 frameTable(qb::Camera& camera, glm::vec2 minCell, glm::vec2 maxCell,
                     glm::vec2 screen = kFramingScreen);

}  // namespace quibbo
