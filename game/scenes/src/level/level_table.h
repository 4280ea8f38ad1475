#pragma once
// A level's table: a checked tablecloth of one tile per cell in two pastel colours, a wooden
// rim around its outline, holes cut where the outline has no cell, and solid tops for the hero to
// stand on.

#include <vector>

#include "engine/core/transform.h"
#include "game/content/moves.h"

namespace quibbo {

// Builds the object "Table" under `parent` for these cells (table top at y = 0).
void buildTable(qb::Transform& parent, const std::vector<GridCell>& cells);

// The empty cells inside the table's outline (the box around its cells): the holes cut
// through it. The empty cells outside are off the table.
std::vector<GridCell> tableHoles(const std::vector<GridCell>& cells);

}  // namespace quibbo
