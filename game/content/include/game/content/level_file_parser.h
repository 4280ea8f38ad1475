#pragma once
// Reads the text of a level file (one per level scene, e.g. Levels1-10.level).
//
//   scene: Levels1-10          first, before any level
//   level: 3                   starts a level: its number in the game, inside the scene's ten
//   title: Mind the Gap
//   table:                     then exactly 11 rows of 11 symbols each
//     ...........
//     ...==C==...              row r, column c is the cell x = r - 5, z = c - 5: the top row
//     ...                      is x = -5 (far from the camera, "up" on screen), the left
//                              column z = -5 (the player's left)
//   solution: up up right ...  the known winning moves: up, down, left, right
//
// Table symbols: '.' no table, '=' table, and on a table cell 'H' the hero's start, '*' a
// star, 'C' the cake, 'M' a mixer, 'S' a spatula. Each level needs one hero, one cake and two
// or three stars; a file holds one to ten levels. '#' starts a comment, blank lines and the
// spaces around a line are ignored.

#include <string>
#include <string_view>

#include "game/content/level_layout.h"

namespace quibbo {

inline constexpr int kTableSide = 2 * kTableHalfSize + 1;  // rows and columns of a table

struct LevelFileResult {
    LevelFile file;     // empty when there is an error
    std::string error;  // "FILE:LINE: message", empty on success

    bool ok() const { return error.empty(); }
};

// `fileName` only names the file in error messages.
LevelFileResult parseLevelFile(std::string_view text, std::string_view fileName);

}  // namespace quibbo
