#pragma once
// A person's timing, roughly: the replay rule's schedule with every move shifted on its own by
// a uniform amount within +-`seconds`, kept in order (a move never comes before the last one's
// swipe is over) and the tail after the last move kept as long as it was. Header only: the
// tool's build lists its sources.

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "game/scenes/solution_replay.h"

namespace quibbo::tools {

inline ReplaySchedule jittered(const ReplaySchedule& schedule, double seconds, double frameSeconds,
                               qb::Random& random) {
    ReplaySchedule shifted = schedule;
    int earliest = 0;
    for (ScheduledMove& m : shifted.moves) {
        const double shift = random.range(-float(seconds), float(seconds));
        m.frame = std::max(earliest, m.frame + int(std::lround(shift / frameSeconds)));
        earliest = m.frame + kReplaySwipeFrames;
    }
    if (!schedule.moves.empty())
        shifted.frames += std::max(0, shifted.moves.back().frame - schedule.moves.back().frame);
    return shifted;
}

}  // namespace quibbo::tools
