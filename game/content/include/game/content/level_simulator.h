#pragma once
// Plays a level on its grid, with no physics: each move rolls the hero one cell, under the
// same rules as the game. Tests use it to prove levels winnable; nothing here is timed.

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/content/level_layout.h"

namespace quibbo {

enum class Outcome {
    Playing,      // the moves ran out before anything ended the level
    Won,          // reached the cake with at least two stars
    Fell,         // rolled onto a cell with no table under it
    HitMixer,     // rolled into a mixer, burning flames or water
    TooFewStars,  // reached the cake with fewer than two stars (a loss)
};

struct SimulationResult {
    Outcome outcome = Outcome::Playing;
    std::vector<GridCell> starsCollected;  // in the order they were taken
    GridCell cell;                         // where the hero ended (also where it fell)
    std::string buttonsPressed;            // letters of the buttons pressed so far
    std::string flipped;  // letters of the toggle buttons pressed an odd number of times, sorted
    int movesPlayed = 0;  // moves read before the level ended; later ones are ignored

    int stars() const { return static_cast<int>(starsCollected.size()); }
    bool lost() const { return outcome != Outcome::Playing && outcome != Outcome::Won; }
};

// Moves outside the table limits, and moves into a solid prop (a kettle, a mixer, a toaster, a
// knife, a teapot, a ball, a closed door, the covered cake, the cake high on its stand) do
// nothing, as in the game. The cake on its stand comes down only while the hero holds its button,
// so it is reached straight from that button. Spatulas only sting, so they do not change the
// outcome; water drowns like a mixer. Props that act on a timer (kettles, alternating mixers,
// movers, knives, teapots) are not simulated: for a level with them only the real scene can tell.
SimulationResult simulate(const LevelLayout& level, std::span<const Move> moves);

// The fewest moves that win with every star of the level, by a breadth-first search over the
// grid (cells, stars taken, buttons pressed); nothing when the grid allows none, or when the
// level has timed props, which the grid cannot judge.
std::optional<std::vector<Move>> shortestThreeStarWin(const LevelLayout& level);

// The same search with the timed props left out of the question (as `simulate` does): the
// shortest route a player could take if every kettle, whisk and ant let them through.
std::optional<std::vector<Move>> shortestThreeStarRoute(const LevelLayout& level);

}  // namespace quibbo
