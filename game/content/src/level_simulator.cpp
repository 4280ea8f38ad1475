#include "game/content/level_simulator.h"

#include <algorithm>

namespace quibbo {
namespace {

bool contains(const std::vector<GridCell>& cells, GridCell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// What rolling onto `cell` does: a fall or a mixer ends the level at once; a star is taken
// before the cake looks at the count.
void arrive(const LevelLayout& level, GridCell cell, SimulationResult& result) {
    result.cell = cell;
    if (!level.hasTable(cell)) {
        result.outcome = Outcome::Fell;
        return;
    }
    if (contains(level.mixers, cell)) {
        result.outcome = Outcome::HitMixer;
        return;
    }
    if (contains(level.stars, cell) && !contains(result.starsCollected, cell))
        result.starsCollected.push_back(cell);
    if (cell == level.cake)
        result.outcome = result.stars() >= kStarsToWin ? Outcome::Won : Outcome::TooFewStars;
}

}  // namespace

SimulationResult simulate(const LevelLayout& level, std::span<const Move> moves) {
    SimulationResult result;
    result.cell = level.hero;
    for (Move move : moves) {
        if (result.outcome != Outcome::Playing) break;
        ++result.movesPlayed;
        if (isMoveAllowed(result.cell, move)) arrive(level, rolledCell(result.cell, move), result);
    }
    return result;
}

}  // namespace quibbo
