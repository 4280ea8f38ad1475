/*
 * Converts moves to words and back, and to steps on the grid: up and down change x, left and right
 * change z, by one cell.
 */
#include "game/content/moves.h"

namespace quibbo {

std::string_view moveName(Move move) {
    switch (move) {
        case Move::Up:
            return "up";
        case Move::Down:
            return "down";
        case Move::Right:
            return "right";
        case Move::Left:
            return "left";
    }
    return "";
}

std::optional<Move> parseMove(std::string_view word) {
    // Matching is exact, so an unknown or empty word gives no move.
    for (Move move : {Move::Up, Move::Down, Move::Right, Move::Left})
        if (word == moveName(move)) return move;
    return std::nullopt;
}

// Tests only the side moved towards. From x = -kTableHalfSize, Up is allowed and leads one cell
// beyond that limit; from there Up is refused.
bool isMoveAllowed(GridCell from, Move move) {
    switch (move) {
        case Move::Up:
            return from.x >= -kTableHalfSize;
        case Move::Down:
            return from.x <= kTableHalfSize;
        case Move::Right:
            return from.z <= kTableHalfSize;
        case Move::Left:
            return from.z >= -kTableHalfSize;
    }
    return false;
}

GridCell rolledCell(GridCell from, Move move) {
    switch (move) {
        case Move::Up:
            return {from.x - 1, from.z};
        case Move::Down:
            return {from.x + 1, from.z};
        case Move::Right:
            return {from.x, from.z + 1};
        case Move::Left:
            return {from.x, from.z - 1};
    }
    return from;
}

}  // namespace quibbo
