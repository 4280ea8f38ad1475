#pragma once
// A contact sheet of meshes: each drawn lit from the upper left in its own cell by a small
// software rasterizer that culls back faces the way the game's renderer does, so a part that
// is wound inside out shows as a hole.

#include <cstdint>
#include <vector>

#include "engine/render/mesh.h"

namespace quibbo::preview {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, rows from the top
};

Picture meshSheet(const std::vector<const qb::Mesh*>& meshes, int cellSize, int columns);

}  // namespace quibbo::preview
