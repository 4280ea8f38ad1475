#pragma once
// Swipes of the first touch: the rule that tells a direction from two points, and the reader
// that every swiping component runs each frame on its own two points. Screen pixels, y up.

#include <glm/vec2.hpp>

namespace qb {

class Input;

enum class SwipeDirection { None, Up, Down, Left, Right };

// The travel from `start` to `current`: Up or Down when the vertical travel is above
// `threshold` and above the horizontal travel, else Right or Left when the horizontal travel is
// above both, else None (too short, or exactly diagonal). Comparisons are strict.
SwipeDirection classifySwipe(glm::vec2 start, glm::vec2 current, float threshold);

// Reads this frame's first touch into a component's own points (its public fields, which
// scenes and tests may set; the reader keeps no copy). A touch that begins makes its position
// both `start` and `current`, whatever `readMoves` says. On a moving frame, when `readMoves`,
// `current` follows the finger and the travel from `start` is classified; a recognised swipe
// moves `start` to `current`, so one long drag gives a swipe per threshold of travel. None
// without a touch, on the other phases and for a move not read.
SwipeDirection readSwipe(const Input& input, glm::vec2& start, glm::vec2& current, float threshold,
                         bool readMoves);

}  // namespace qb
