#pragma once
// Reads the text of a level file (one per level scene, e.g. Levels1-10.level); the format with
// an example of every prop is game/content/data/levels/FORMAT.md.
//
//   scene: Levels1-10          first, before any level
//   level: 3                   starts a level: its number in the game, inside the scene's ten
//   title: Mind the Gap
//   table:                     then exactly 11 rows of 11 symbols each
//     ...........
//     ...==C==...              row r, column c is the cell x = r - 5, z = c - 5: the top row
//     ...                      is x = -5 (far from the camera, "up" on screen), the left
//                              column z = -5 (the player's left)
//   solution: up wait:1.5 ...  the known winning moves (up, down, left, right) and waits of
//                              a positive number of seconds, no spaces inside a token
//   prop: k kettle facing=up   one line per prop letter of the table: its kind and settings
//   tip: Mind the knife!       optional: a line of at most kMaxTipLength characters told the
//                              first time the level is played (where a prop is new)
//
// Table symbols: '.' no table, '=' table, and on a table cell 'H' the hero's start, '*' a
// star, 'C' the cake, 'M' a mixer, 'S' a spatula, 'a' to 'z' a prop. Each level needs one
// hero, one cake and two or three stars; a file holds one to ten levels. '#' starts a comment,
// blank lines and the spaces around a line are ignored.
//
// Props (kinds and settings in level_layout.h, PropKind): a letter with no prop line, a prop
// line whose letter is not on the table, an unknown kind or setting, a timer or speed that is
// not a positive number, a knife's or teapot's chop or puff that is not shorter than its beat, a
// prop on several cells (only flames, jam, water and balls may), steam, a whisk, a cleaver or a
// slot over a hole or on the hero, the cake or another prop, a mover whose path leaves the table, a
// button wired to nothing or to a letter that is not a door (opens=, toggles=) or flames
// (douses=), a second button that lowers the cake or one beside a dome or a plate, a door or
// flames that no button drives and a door both toggled and opened are all errors at their line.

#include <string>
#include <string_view>

#include "game/content/level_layout.h"

namespace quibbo {

inline constexpr int kTableSide = 2 * kTableHalfSize + 1;  // rows and columns of a table
inline constexpr std::size_t kMaxTipLength = 40;           // one line of the HUD's tip panel

struct LevelFileResult {
    LevelFile file;     // empty when there is an error
    std::string error;  // "FILE:LINE: message", empty on success

    bool ok() const { return error.empty(); }
};

// `fileName` only names the file in error messages.
LevelFileResult parseLevelFile(std::string_view text, std::string_view fileName);

}  // namespace quibbo
