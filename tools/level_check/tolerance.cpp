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

// The replay of a solution, with the frames of waiting written after each of its moves.
struct Plan {
    ReplaySchedule schedule;
    std::vector<int> waitAfter;  // frames, by move
};

Plan planOf(const LevelLayout& level, double frameSeconds) {
    Plan plan{replaySchedule(level.steps, frameSeconds), {}};
    for (const SolutionStep& step : level.steps) {
        if (step.move)
            plan.waitAfter.push_back(0);
        else if (!plan.waitAfter.empty())
            plan.waitAfter.back() += static_cast<int>(std::lround(step.waitSeconds / frameSeconds));
    }
    return plan;
}

// The schedule with move `k` `frames` later (or earlier, negative), as a player who waited a
// little longer or shorter before it: the moves after it keep their beat up to the next wait,
// which the player then shortens or lengthens to meet the props again (a wait cannot shrink
// below nothing, so what it cannot take pushes the rest on).
ReplaySchedule shifted(const Plan& plan, std::size_t k, int frames) {
    ReplaySchedule s = plan.schedule;
    int shift = frames;
    for (std::size_t i = k; i < s.moves.size(); ++i) {
        s.moves[i].frame += shift;
        if (plan.waitAfter[i] > 0) shift = std::max(0, shift - plan.waitAfter[i]);
    }
    s.frames += shift;
    return s;
}

// The most frames (up to `cap`) by which move `k` may be shifted towards `sign` and still win,
// every shift up to it winning too: a timed prop comes round again, so a shift past a losing
// one may win. Out in steps of a few frames, then to the frame.
int room(const Plan& plan, std::size_t k, int sign, int cap, const Wins& wins) {
    constexpr int kStep = 4;
    int good = 0;
    while (good < cap) {
        const int next = std::min(cap, good + kStep);
        if (!wins(shifted(plan, k, sign * next))) {
            for (int f = good + 1; f < next && wins(shifted(plan, k, sign * f)); ++f) good = f;
            return good;
        }
        good = next;
    }
    return good;
}

// The first move after each wait token of the solution (by the token's index in the steps),
// when a move follows it.
std::vector<std::pair<std::size_t, std::size_t>> waitsBeforeMoves(const LevelLayout& level) {
    std::vector<std::pair<std::size_t, std::size_t>> waits;
    std::size_t moves = 0;
    for (std::size_t i = 0; i < level.steps.size(); ++i) {
        if (level.steps[i].move)
            ++moves;
        else if (moves < level.solution.size())
            waits.emplace_back(i, moves);
    }
    return waits;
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
    const Plan plan = planOf(level, frameSeconds);
    const int cap = static_cast<int>(std::lround(kSlackCap / frameSeconds));
    std::vector<WaitRoom> rooms;
    for (const auto& [step, move] : waitsBeforeMoves(level)) {
        const float seconds = level.steps[step].waitSeconds;
        const int written = static_cast<int>(std::lround(seconds / frameSeconds));
        WaitRoom r{step, seconds};
        r.shorter = room(plan, move, -1, std::min(cap, written), wins) * frameSeconds;
        r.longer = room(plan, move, 1, cap, wins) * frameSeconds;
        rooms.push_back(r);
    }
    return rooms;
}

Tolerance measureTolerance(const LevelLayout& level, const Wins& wins, double frameSeconds) {
    Tolerance t;
    const Plan plan = planOf(level, frameSeconds);
    for (int seed = 1; seed <= kJitterSeeds; ++seed) {
        qb::Random random(static_cast<std::uint64_t>(seed));
        ++t.jitterRuns;
        if (wins(jittered(plan.schedule, kJitterSeconds, frameSeconds, random))) ++t.jitterWins;
    }
    const int waitShift = static_cast<int>(std::lround(kWaitShift / frameSeconds));
    for (const auto& [step, move] : waitsBeforeMoves(level)) {
        const int written =
            static_cast<int>(std::lround(level.steps[step].waitSeconds / frameSeconds));
        for (int shift : {-std::min(waitShift, written), waitShift}) {
            ++t.waitRuns;
            if (wins(shifted(plan, move, shift))) ++t.waitWins;
        }
    }
    const int cap = static_cast<int>(std::lround(kSlackCap / frameSeconds));
    for (std::size_t k : timedMoves(level)) {
        const int earliest = k == 0 ? 0 : plan.schedule.moves[k - 1].frame + kReplaySwipeFrames;
        const int early =
            room(plan, k, -1, std::min(cap, plan.schedule.moves[k].frame - earliest), wins);
        const int late = room(plan, k, 1, cap, wins);
        const MoveSlack slack{k, early * frameSeconds, late * frameSeconds};
        if (!t.tightest ||
            std::min(slack.early, slack.late) < std::min(t.tightest->early, t.tightest->late))
            t.tightest = slack;
        if (!t.narrowest || slack.window() < t.narrowest->window()) t.narrowest = slack;
    }
    return t;
}

}  // namespace quibbo::tools
