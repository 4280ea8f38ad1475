#pragma once
// One level as the data files describe it: the table's cells, where everything stands and the
// known winning moves. Pure data: the level-scene builder turns it into objects.
//
// Cells are 1x1 at integer world (x, z) on a table centred on the origin; a cell's hero stands
// with its centre at (x, 0.5, z), the table top being y = 0. Every table cell lies within
// x, z in [-kTableHalfSize, kTableHalfSize].

#include <string>
#include <vector>

#include "game/content/moves.h"

namespace quibbo {

inline constexpr int kMaxLevelsPerFile = 10;
inline constexpr int kStarsToWin = 2;
inline constexpr int kMaxStars = 3;  // the HUD's star bar has three steps

struct LevelLayout {
    int number = 0;  // the level's 1-based number in the game (1 to 50)
    std::string title;
    std::vector<GridCell> table;  // cells with a table top, sorted by (x, z)
    GridCell hero;                // start cell
    GridCell cake;
    std::vector<GridCell> stars;  // two or three
    std::vector<GridCell> mixers;
    std::vector<GridCell> spatulas;
    std::vector<Move> solution;  // wins with three stars

    bool hasTable(GridCell cell) const;
};

// The levels of one level scene, in file order.
struct LevelFile {
    std::string scene;  // "Levels1-10" ... "Levels41-50"
    std::vector<LevelLayout> levels;

    // The level with that number, or null.
    const LevelLayout* find(int number) const;
};

}  // namespace quibbo
