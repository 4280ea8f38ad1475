#pragma once
// The game's own icon, drawn by code like the rest of its art: the hero's face on a minty tile.
// The window carries it, and the build writes it as the desktop's icon (tools/app_icon).

#include <cstdint>
#include <vector>

namespace quibbo {

// A `size` × `size` picture, straight-alpha RGBA8 rows from the top, as picture files and
// window systems take it.
std::vector<std::uint8_t> appIconPixels(int size);

}  // namespace quibbo
