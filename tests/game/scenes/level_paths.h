#pragma once
// Finds moves that end a shipped level in a given way (a fall, a mixer, the cake with too few
// stars), by a breadth-first search over the grid simulator, so the tests follow the levels
// as they are designed rather than copies of them.

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <utility>
#include <vector>

#include "game/content/level_simulator.h"

namespace quibbo::test {

// The shortest moves whose play ends with `wanted` having taken exactly `stars` stars (any
// number when negative), by the move `last` when one is given; empty when the level offers
// none. `where`, when given, must accept the cell the play ends on.
inline std::optional<std::vector<Move>> findEnding(
    const LevelLayout& level, Outcome wanted, int stars = -1,
    std::optional<Move> last = std::nullopt, const std::function<bool(GridCell)>& where = nullptr) {
    using State = std::pair<GridCell, std::vector<GridCell>>;
    std::set<State> seen;
    std::queue<std::vector<Move>> open;
    open.push({});
    while (!open.empty()) {
        const std::vector<Move> moves = open.front();
        open.pop();
        for (Move m : {Move::Up, Move::Down, Move::Left, Move::Right}) {
            std::vector<Move> next = moves;
            next.push_back(m);
            const SimulationResult r = simulate(level, next);
            if (r.movesPlayed < static_cast<int>(next.size())) continue;  // ended earlier
            if (r.outcome == wanted && (stars < 0 || r.stars() == stars) && (!last || m == *last) &&
                (!where || where(r.cell)))
                return next;
            if (r.outcome != Outcome::Playing) continue;
            std::vector<GridCell> taken = r.starsCollected;
            std::sort(taken.begin(), taken.end());
            if (seen.insert({r.cell, taken}).second) open.push(std::move(next));
        }
    }
    return std::nullopt;
}

}  // namespace quibbo::test
