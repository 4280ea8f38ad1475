#include "game/content/hint_timetable.h"

#include <algorithm>
#include <map>

#include "game/content/level_simulator.h"

namespace quibbo {

namespace {

// The timed props that can hurt on each cell.
std::map<GridCell, std::vector<std::size_t>> timedStrikes(const LevelLayout& level) {
    std::map<GridCell, std::vector<std::size_t>> struck;
    for (std::size_t i = 0; i < level.props.size(); ++i)
        if (level.props[i].timed())
            for (GridCell c : level.props[i].strikes()) struck[c].push_back(i);
    return struck;
}

// Where the hero may stand for as long as it likes with nothing changing: not where a timed
// prop strikes, nor in jam (the crawl out of it is timed), on a plate or a toaster's slot
// (they throw the hero), nor on the cake (the level is over).
bool restsSafely(const LevelLayout& level,
                 const std::map<GridCell, std::vector<std::size_t>>& struck, GridCell cell) {
    if (struck.count(cell) || cell == level.cake) return false;
    for (const PropLayout& p : level.props) {
        if (p.kind == PropKind::Toaster && p.front() == cell) return false;
        if ((p.kind == PropKind::Jam || p.kind == PropKind::Plate) &&
            std::binary_search(p.cells.begin(), p.cells.end(), cell))
            return false;
    }
    return true;
}

}  // namespace

std::vector<HintMove> hintTimetable(const LevelLayout& level, double moveSeconds) {
    const auto struck = timedStrikes(level);
    std::vector<HintMove> table;
    std::vector<Move> moves;
    GridCell at = level.hero;
    double seconds = 0.0;
    float waited = 0.f;
    std::size_t lastRest = 0;  // the latest move that starts from a safe cell
    for (const SolutionStep& step : level.steps) {
        if (!step.move) {
            waited += step.waitSeconds;
            continue;
        }
        if (restsSafely(level, struck, at)) lastRest = table.size();
        moves.push_back(*step.move);
        at = simulate(level, moves).cell;
        table.push_back({at, waited, seconds, {}});
        if (const auto hit = struck.find(at); hit != struck.end()) {
            std::vector<std::size_t>& props = table[lastRest].inStepWith;
            for (std::size_t p : hit->second)
                if (std::find(props.begin(), props.end(), p) == props.end()) props.push_back(p);
        }
        seconds += waited + moveSeconds;
        waited = 0.f;
    }
    for (HintMove& m : table) std::sort(m.inStepWith.begin(), m.inStepWith.end());
    return table;
}

}  // namespace quibbo
