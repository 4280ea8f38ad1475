/*
 * Names the direction of a drag by its longer axis, or gives an empty result.
 */
#include "game/level/swipe.h"

#include <cmath>

namespace quibbo {

std::string_view classifySwipe(glm::vec2 start, glm::vec2 current, float threshold) {
    const float dx = current.x - start.x;
    const float dy = current.y - start.y;
    const float ax = std::fabs(dx);
    const float ay = std::fabs(dy);
    // With threshold 20, a move of (30, -50) is down, while (30, 30) ties and gives nothing.
    if (ay > threshold && ay > ax) return dy > 0 ? "up" : "down";
    if (ax > threshold && ax > ay) return dx > 0 ? "right" : "left";
    return "";
}

}  // namespace quibbo
