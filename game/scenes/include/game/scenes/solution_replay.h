#pragma once
// The replay rule, the same for every test and tool that plays a level's known solution in
// the real scene: it starts 2 seconds after the level has loaded; each move is a swipe from the
// screen's centre (finger down, a move of 80 pixels, finger up, a frame each) followed by
// 0.45 seconds in all; a "wait:S" token waits S seconds more. Frames are of `frameSeconds`.

#include <functional>
#include <span>
#include <vector>

#include "engine/core/engine.h"
#include "game/content/level_layout.h"

namespace quibbo {

inline constexpr double kReplayLead = 2.0;       // seconds after the load
inline constexpr double kReplayMoveTime = 0.45;  // seconds per move, the swipe included
inline constexpr int kReplaySwipeFrames = 3;     // down, move, up

// Runs one frame; the caller's, so that it can count or time frames.
using ReplayFrame = std::function<void()>;

// A move and the frame, counted from the level scene's first, before which its finger goes
// down; the move and the lift come before the next two.
struct ScheduledMove {
    Move move = Move::Up;
    int frame = 0;
};

struct ReplaySchedule {
    std::vector<ScheduledMove> moves;  // in order
    int frames = 0;                    // of the whole replay, its lead included
};

// The frames of the replay rule for `steps`.
ReplaySchedule replaySchedule(std::span<const SolutionStep> steps, double frameSeconds);

// Runs `schedule.frames` frames, feeding each move's swipe from its frame on; a move that
// comes before the last one's swipe is over waits for it.
void playSchedule(qb::Engine& engine, const ReplaySchedule& schedule, const ReplayFrame& frame);

// Plays `steps` from the moment the level scene has had its first frame.
void replaySolution(qb::Engine& engine, std::span<const SolutionStep> steps, double frameSeconds,
                    const ReplayFrame& frame);

// The seconds the replay takes, its lead included.
double replaySeconds(std::span<const SolutionStep> steps);

}  // namespace quibbo
