#pragma once
// Where a window opens on the desktop: its size kept inside the screen's usable part (the
// desktop less its panels), shape and all, and a remembered place used only while it is still
// on a screen. Pure functions of rectangles in screen points, so a table tests them.

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace qb::platform {

struct ScreenRect {
    glm::ivec2 origin{0};  // top-left, screen points
    glm::ivec2 size{0};
    bool contains(glm::ivec2 point) const {
        return point.x >= origin.x && point.y >= origin.y && point.x < origin.x + size.x &&
               point.y < origin.y + size.y;
    }
};

// What a title bar and frame take on a desktop whose window system does not say.
inline constexpr int kDecorationAllowance = 40;

// `wanted` scaled down, keeping its shape, until it and `decoration` points above it fit in
// `usable`; as it is when it fits already.
glm::ivec2 fitInside(glm::ivec2 wanted, glm::ivec2 usable, int decoration = kDecorationAllowance);

// `remembered` (a window's top-left) when a window of `size` put there keeps its title bar on
// one of the `screens` (their usable parts): none for a place on a screen that is gone, or
// off every edge.
std::optional<glm::ivec2> placeOnScreens(std::optional<glm::ivec2> remembered, glm::ivec2 size,
                                         const std::vector<ScreenRect>& screens);

}  // namespace qb::platform
