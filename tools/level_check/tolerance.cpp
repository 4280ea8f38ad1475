#include "tolerance.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/random.h"
#include "game/content/level_simulator.h"
#include "jitter.h"

namespace quibbo::tools {
namespace {

// Where a move's timing matters: timed strikes, and the cells that hold the hero for a while.
std::set<GridCell> timingCells(const LevelLayout& level) {
    std::set<GridCell> cells;
    for (const PropLayout& p : level.props) {
        if (p.timed())
            for (GridCell c : p.strikes()) cells.insert(c);
        if (p.kind == PropKind::Jam) cells.insert(p.cells.begin(), p.cells.end());
        if (p.kind == PropKind::Toaster) cells.insert(p.front());
        if (p.lowers) cells.insert(p.cell());
    }
    return cells;
}

// The schedule with move `k` `frames` later (or earlier, negative) and the moves after it
// keeping their beat, as a player who waits a little longer or shorter before it.
ReplaySchedule shifted(const ReplaySchedule& schedule, std::size_t k, int frames) {
    ReplaySchedule s = schedule;
    for (std::size_t i = k; i < s.moves.size(); ++i) s.moves[i].frame += frames;
    s.frames += frames;
    return s;
}

// The most frames (up to `cap`) by which move `k` may be shifted towards `sign` and still win.
int room(const ReplaySchedule& schedule, std::size_t k, int sign, int cap, const Wins& wins) {
    if (cap <= 0) return 0;
    if (wins(shifted(schedule, k, sign * cap))) return cap;
    int good = 0, bad = cap;
    while (bad - good > 1) {
        const int mid = (good + bad) / 2;
        (wins(shifted(schedule, k, sign * mid)) ? good : bad) = mid;
    }
    return good;
}

}  // namespace

std::vector<std::size_t> timedMoves(const LevelLayout& level) {
    const std::set<GridCell> cells = timingCells(level);
    std::vector<std::size_t> timed;
    std::vector<Move> moves;
    GridCell at = level.hero;
    for (std::size_t k = 0; k < level.solution.size(); ++k) {
        moves.push_back(level.solution[k]);
        const GridCell to = simulate(level, moves).cell;
        if (cells.count(at) || cells.count(to)) timed.push_back(k);
        at = to;
    }
    return timed;
}

std::vector<WaitRoom> waitRooms(const LevelLayout& level, const Wins& wins, double frameSeconds) {
    const ReplaySchedule schedule = replaySchedule(level.steps, frameSeconds);
    const int cap = static_cast<int>(std::lround(kSlackCap / frameSeconds));
    std::vector<WaitRoom> rooms;
    std::size_t movesBefore = 0;
    for (std::size_t i = 0; i < level.steps.size(); ++i) {
        if (level.steps[i].move) {
            ++movesBefore;
            continue;
        }
        if (movesBefore == schedule.moves.size()) break;  // a tail after the last move
        const int written =
            static_cast<int>(std::lround(level.steps[i].waitSeconds / frameSeconds));
        WaitRoom r{i, level.steps[i].waitSeconds};
        r.shorter = room(schedule, movesBefore, -1, std::min(cap, written), wins) * frameSeconds;
        r.longer = room(schedule, movesBefore, 1, cap, wins) * frameSeconds;
        rooms.push_back(r);
    }
    return rooms;
}

Tolerance measureTolerance(const LevelLayout& level, const Wins& wins, double frameSeconds) {
    Tolerance t;
    const ReplaySchedule schedule = replaySchedule(level.steps, frameSeconds);
    for (int seed = 1; seed <= kJitterSeeds; ++seed) {
        qb::Random random(static_cast<std::uint64_t>(seed));
        ++t.jitterRuns;
        if (wins(jittered(schedule, kJitterSeconds, frameSeconds, random))) ++t.jitterWins;
    }
    for (std::size_t i = 0; i < level.steps.size(); ++i) {
        if (level.steps[i].move) continue;
        for (double shift : {-kWaitShift, kWaitShift}) {
            std::vector<SolutionStep> steps = level.steps;
            steps[i].waitSeconds = std::max(0.f, steps[i].waitSeconds + float(shift));
            ++t.waitRuns;
            if (wins(replaySchedule(steps, frameSeconds))) ++t.waitWins;
        }
    }
    const int cap = static_cast<int>(std::lround(kSlackCap / frameSeconds));
    for (std::size_t k : timedMoves(level)) {
        const int earliest = k == 0 ? 0 : schedule.moves[k - 1].frame + kReplaySwipeFrames;
        const int early =
            room(schedule, k, -1, std::min(cap, schedule.moves[k].frame - earliest), wins);
        const int late = room(schedule, k, 1, cap, wins);
        const MoveSlack slack{k, early * frameSeconds, late * frameSeconds};
        if (!t.tightest ||
            std::min(slack.early, slack.late) < std::min(t.tightest->early, t.tightest->late))
            t.tightest = slack;
        if (!t.narrowest || slack.window() < t.narrowest->window()) t.narrowest = slack;
    }
    return t;
}

}  // namespace quibbo::tools
