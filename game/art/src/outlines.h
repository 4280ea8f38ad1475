#pragma once
// Outlines of flat shapes: the game's star (five points with rounded tips and soft inner
// corners, one outline for the pickup mesh and the star icons alike) and rays through them.

#include <vector>

#include <glm/vec2.hpp>

namespace quibbo::art {

// Outline points around the origin in a y-up plane, one tip straight up, for a star whose tips
// reach `outerRadius` before rounding.
std::vector<glm::vec2> starOutline(float outerRadius, float innerRatio = 0.5f,
                                   float tipRounding = 0.12f, float innerRounding = 0.06f);

// Distance from the origin to the outline along the ray at `angle` (radians from +y towards
// +x).
float outlineRadiusAt(const std::vector<glm::vec2>& outline, float angle);

}  // namespace quibbo::art
