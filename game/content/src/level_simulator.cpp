/*
 * Plays a list of moves on a level, ignoring time, and searches for the shortest route that wins
 * with every star. For each move simulate asks blocked whether the next cell can be entered, then
 * lets arrive apply its effects to the one SimulationResult they share. Doors and covers have no
 * state of their own: it is worked out from the buttons recorded there and the hero's cell. The
 * search replays whole move lists through simulate, breadth first.
 */
#include "game/content/level_simulator.h"

#include <algorithm>
#include <queue>
#include <set>
#include <tuple>

namespace quibbo {
namespace {

bool contains(const std::vector<GridCell>& cells, GridCell cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

bool pressed(const SimulationResult& result, char button) {
    return result.buttonsPressed.find(button) != std::string::npos;
}

bool flippedOpen(const SimulationResult& result, char button) {
    return result.flipped.find(button) != std::string::npos;
}

// Whether a button that drives `target` (a door or flames) has acted: a spring button only
// while the hero stands on it, a toggle while it has been pressed an odd number of times.
bool driven(const LevelLayout& level, const SimulationResult& result, char target) {
    for (const PropLayout& b : level.props) {
        if (b.toggles == target && flippedOpen(result, b.symbol)) return true;
        if (b.opens != target && b.douses != target) continue;
        if (b.spring ? result.cell == b.cell() : pressed(result, b.symbol)) return true;
    }
    return false;
}

// Kept sorted so that equal sets of flipped buttons compare equal in the search: b then a gives
// "ab", and b again leaves "a".
void flip(SimulationResult& result, char button) {
    if (const auto at = result.flipped.find(button); at != std::string::npos) {
        result.flipped.erase(at, 1);
        return;
    }
    result.flipped += button;
    std::sort(result.flipped.begin(), result.flipped.end());
}

bool coverLifted(const LevelLayout& level, const SimulationResult& result) {
    for (const PropLayout& b : level.props)
        if (b.uncovers && pressed(result, b.symbol)) return true;
    return false;
}

// Whether something solid stands on `cell` and keeps the hero out.
bool blocked(const LevelLayout& level, const SimulationResult& result, GridCell cell) {
    if (cell == level.cake && level.coveredCake() && !coverLifted(level, result)) return true;
    // The hero has not moved yet, so a raised cake can be entered only straight from the lowering
    // prop's cell. Testing raisedCake first keeps lowerer from being null here.
    if (cell == level.cake && level.raisedCake() && result.cell != level.lowerer()->cell())
        return true;
    const PropLayout* p = level.propAt(cell);
    if (!p) return false;
    if (p->solid()) return true;
    return p->kind == PropKind::Door && !driven(level, result, p->symbol);
}

void reachCake(SimulationResult& result) {
    result.outcome = result.stars() >= kStarsToWin ? Outcome::Won : Outcome::TooFewStars;
}

// What rolling onto `cell` does: a fall, a mixer or a flame ends the level at once; a star is
// taken before the cake looks at the count; a plate throws the hero onto the cake.
void arrive(const LevelLayout& level, GridCell cell, SimulationResult& result) {
    // Set before any ending, so a lost attempt reports the cell where it ended.
    result.cell = cell;
    if (!level.hasTable(cell)) {
        result.outcome = Outcome::Fell;
        return;
    }
    if (contains(level.mixers, cell)) {
        result.outcome = Outcome::HitMixer;
        return;
    }
    if (const PropLayout* p = level.propAt(cell)) {
        if ((p->kind == PropKind::Flame && !driven(level, result, p->symbol)) ||
            p->kind == PropKind::Water) {
            result.outcome = Outcome::HitMixer;
            return;
        }
        if (p->kind == PropKind::Button && !pressed(result, p->symbol))
            result.buttonsPressed += p->symbol;
        // Flips on every arrival, while buttonsPressed takes the symbol once: three visits leave
        // it listed once and flipped.
        if (p->kind == PropKind::Button && p->toggles) flip(result, p->symbol);
        // Under a cover that is still on, the plate does nothing and the hero stays on it.
        if (p->kind == PropKind::Plate && !(level.coveredCake() && !coverLifted(level, result))) {
            result.cell = level.cake;
            reachCake(result);
            return;
        }
    }
    if (contains(level.stars, cell) && !contains(result.starsCollected, cell))
        result.starsCollected.push_back(cell);
    if (cell == level.cake) reachCake(result);
}

}  // namespace

SimulationResult simulate(const LevelLayout& level, std::span<const Move> moves) {
    SimulationResult result;
    // The start cell is not arrived at, so a star or button there counts only once the hero rolls
    // back onto it.
    result.cell = level.hero;
    for (Move move : moves) {
        if (result.outcome != Outcome::Playing) break;
        // Refused moves count too, moves after the end do not: a fall on the third of ten gives 3.
        ++result.movesPlayed;
        const GridCell next = rolledCell(result.cell, move);
        if (isMoveAllowed(result.cell, move) && !blocked(level, result, next))
            arrive(level, next, result);
    }
    return result;
}

std::optional<std::vector<Move>> shortestThreeStarWin(const LevelLayout& level) {
    // The simulation has no clock, so a route past timed props could not be vouched for.
    if (level.hasTimedProps()) return std::nullopt;
    return shortestThreeStarRoute(level);
}

std::optional<std::vector<Move>> shortestThreeStarRoute(const LevelLayout& level) {
    using State = std::tuple<GridCell, std::vector<GridCell>, std::string, std::string>;
    std::set<State> seen;
    std::queue<std::vector<Move>> open;
    open.push({});
    while (!open.empty()) {
        const std::vector<Move> moves = std::move(open.front());
        open.pop();
        for (Move m : {Move::Up, Move::Down, Move::Left, Move::Right}) {
            std::vector<Move> next = moves;
            next.push_back(m);
            SimulationResult r = simulate(level, next);
            // Shorter lists leave the queue first, so the first full win is a shortest one. A win
            // with fewer stars is dropped below like a loss.
            if (r.outcome == Outcome::Won && r.stars() == static_cast<int>(level.stars.size()))
                return next;
            if (r.outcome != Outcome::Playing) continue;
            // The order of collecting does not affect what can follow, so sorting lets both orders
            // count as one state.
            std::sort(r.starsCollected.begin(), r.starsCollected.end());
            std::sort(r.buttonsPressed.begin(), r.buttonsPressed.end());
            // Refused moves and detours that change nothing repeat a known state and are not
            // queued, which lets the queue run empty when no route exists.
            if (seen.insert({r.cell, r.starsCollected, r.buttonsPressed, r.flipped}).second)
                open.push(std::move(next));
        }
    }
    return std::nullopt;
}

}  // namespace quibbo
