#pragma once
// Plays a level on its grid, with no physics: each move rolls the hero one cell, under the
// same rules as the game. Tests use it to prove levels winnable; nothing here is timed.

#include <span>
#include <vector>

#include "game/content/level_layout.h"

namespace quibbo {

enum class Outcome {
    Playing,      // the moves ran out before anything ended the level
    Won,          // reached the cake with at least two stars
    Fell,         // rolled onto a cell with no table under it
    HitMixer,     // rolled into a mixer
    TooFewStars,  // reached the cake with fewer than two stars (a loss)
};

struct SimulationResult {
    Outcome outcome = Outcome::Playing;
    std::vector<GridCell> starsCollected;  // in the order they were taken
    GridCell cell;                         // where the hero ended (also where it fell)
    int movesPlayed = 0;  // moves read before the level ended; later ones are ignored

    int stars() const { return static_cast<int>(starsCollected.size()); }
    bool lost() const { return outcome != Outcome::Playing && outcome != Outcome::Won; }
};

// Moves outside the table limits do nothing, as in the game. Spatulas only hurt, so they do not
// change the outcome.
SimulationResult simulate(const LevelLayout& level, std::span<const Move> moves);

}  // namespace quibbo
