#pragma once
// The hero's four rolls on the grid of table cells. The camera looks along -x with +z on its
// right, so "up" on screen is -x.

#include <compare>
#include <optional>
#include <string_view>

namespace quibbo {

// A table cell at integer world coordinates.
struct GridCell {
    int x = 0;
    int z = 0;
    auto operator<=>(const GridCell&) const = default;
};

enum class Move {
    Up,     // swipe up, up arrow: towards -x
    Down,   // towards +x
    Right,  // towards +z
    Left,   // towards -z
};

// A roll is asked for only inside these limits, tested on the cell before the roll, so the
// hero may end one cell beyond them (and, off the table, fall).
inline constexpr int kTableHalfSize = 5;

// "up", "down", "right", "left": the words a level file's solution uses.
std::string_view moveName(Move move);
std::optional<Move> parseMove(std::string_view word);

// Whether the hero at `from` may start this roll: up needs x >= -5, down x <= 5, right
// z <= 5, left z >= -5.
bool isMoveAllowed(GridCell from, Move move);

// The cell one roll away, limits not considered.
GridCell rolledCell(GridCell from, Move move);

}  // namespace quibbo
