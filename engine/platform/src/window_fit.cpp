/*
 * Keeps a window's size and position usable on the screens at hand, by arithmetic alone.
 */
#include "engine/platform/window_fit.h"

#include <algorithm>
#include <cmath>

namespace qb::platform {

glm::ivec2 fitInside(glm::ivec2 wanted, glm::ivec2 usable, int decoration) {
    const glm::ivec2 room{usable.x, usable.y - decoration};
    if (wanted.x <= 0 || wanted.y <= 0 || room.x <= 0 || room.y <= 0) return wanted;
    if (wanted.x <= room.x && wanted.y <= room.y) return wanted;
    // The tighter axis scales both, keeping the shape: 1600x1000 wanted, 800x630 usable and
    // decoration 30 leave room for 800x600, so min(0.5, 0.6) gives 800x500.
    const double scale = std::min(double(room.x) / wanted.x, double(room.y) / wanted.y);
    return {std::max(1, int(std::floor(wanted.x * scale))),
            std::max(1, int(std::floor(wanted.y * scale)))};
}

std::optional<glm::ivec2> placeOnScreens(std::optional<glm::ivec2> remembered, glm::ivec2 size,
                                         const std::vector<ScreenRect>& screens) {
    if (!remembered) return std::nullopt;
    // The title bar's middle, a little below the top edge: what a player grabs to move it.
    const glm::ivec2 grip = *remembered + glm::ivec2(size.x / 2, 8);
    // For a window 800 wide at (100, 50) the grip is (500, 58); one screen containing it is
    // enough.
    for (const ScreenRect& screen : screens)
        if (screen.contains(grip)) return remembered;
    return std::nullopt;
}

}  // namespace qb::platform
