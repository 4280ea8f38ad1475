#pragma once
// Whether a level's written solution holds in a person's hand, and how much room it leaves:
//  - every move shifted at random, on its own, by up to +-kJitterSeconds (kJitterSeeds seeded
//    runs, jitter.h) must win with three stars;
//  - so must the solution with each wait token alone kWaitShift seconds shorter or longer;
//  - the slack of a timed move (one that starts or ends where a timed prop strikes, or starts
//    in jam, on a toaster's slot or on the button that lowers the cake) is how much earlier and
//    how much later it may come and still win, each side up to kSlackCap, to the frame, and
//    never before the last move's swipe is over; its window is the two together.
// A move or a wait shifted so is a player who waited a little longer or shorter: the moves after
// it keep their beat up to the next wait token, which the player shortens or lengthens to meet
// the props again, as a player who watches them does.
// Header and source are the tool's own; `wins` replays a schedule in the real scene.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "game/content/level_layout.h"
#include "game/scenes/solution_replay.h"

namespace quibbo::tools {

inline constexpr double kJitterSeconds = 0.1;
inline constexpr int kJitterSeeds = 20;
inline constexpr double kWaitShift = 0.25;
inline constexpr double kSlackCap = 1.0;

struct MoveSlack {
    std::size_t move = 0;  // its index in the solution's moves
    double early = 0.0;    // seconds
    double late = 0.0;
    double window() const { return early + late; }
};

struct Tolerance {
    int jitterWins = 0;
    int jitterRuns = 0;
    int waitWins = 0;
    int waitRuns = 0;
    std::optional<MoveSlack> tightest;   // the timed move with the least room on either side
    std::optional<MoveSlack> narrowest;  // the timed move with the shortest window
    bool holds() const { return jitterWins == jitterRuns && waitWins == waitRuns; }
};

using Wins = std::function<bool(const ReplaySchedule&)>;

// How far one wait token alone may shrink (down to none) or grow, each side up to kSlackCap:
// where the written wait sits in its window.
struct WaitRoom {
    std::size_t step = 0;  // its index in the solution's steps
    float seconds = 0.f;   // as written
    double shorter = 0.0;  // seconds
    double longer = 0.0;
    double middle() const { return seconds + (longer - shorter) / 2.0; }
};

std::vector<WaitRoom> waitRooms(const LevelLayout& level, const Wins& wins, double frameSeconds);

// The indices of the solution's timed moves (see above).
std::vector<std::size_t> timedMoves(const LevelLayout& level);

Tolerance measureTolerance(const LevelLayout& level, const Wins& wins, double frameSeconds);

}  // namespace quibbo::tools
