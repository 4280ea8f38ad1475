#pragma once
// The swipe rule shared by the level hero (threshold 30 px), the level-selection and runner
// swipe reader and the tutorial (20 px).

#include <string_view>

#include <glm/vec2.hpp>

namespace quibbo {

// Classifies the travel from `start` to `current` (screen pixels, y up): "up" or "down" when
// the vertical travel is above `threshold` and above the horizontal travel, else "right" or
// "left" when the horizontal travel is above both, else "" (too short, or exactly diagonal).
// Comparisons are strict. After a non-empty result the caller moves its start point to
// `current`, so one long drag gives a swipe per threshold of travel.
std::string_view classifySwipe(glm::vec2 start, glm::vec2 current, float threshold);

}  // namespace quibbo
