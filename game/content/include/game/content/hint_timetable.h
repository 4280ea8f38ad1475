#pragma once
// The hint's timetable: the level's known solution move by move, with the places where a ghost
// that shows it falls back in step with the timed props. A replay of the solution from a fresh
// load meets every kettle, whisk and ant at known moments; a ghost that starts at another time
// keeps those meetings by waiting, before each stretch of moves that a timed prop strikes, on the
// last cell where nothing can hurt or carry the hero, until the props striking that stretch are
// where a fresh replay has them at that point. Pure: a function of the layout.

#include <cstddef>
#include <vector>

#include "game/content/level_layout.h"

namespace quibbo {

struct HintMove {
    GridCell to;                 // where the move ends, as `simulate` plays it
    float waitBefore = 0.f;      // the solution's own waiting before the move, seconds
    double replaySeconds = 0.0;  // when that waiting begins in a replay, counted from the first
                                 // move's (each move taking `moveSeconds`)
    // The timed props (indices in the layout's props) to be in step with before the waiting:
    // those striking the cells the moves from here to the next such place end on. Mostly empty.
    std::vector<std::size_t> inStepWith;
};

// One entry per move of the solution; its waits go into `waitBefore`, trailing ones are dropped.
std::vector<HintMove> hintTimetable(const LevelLayout& level, double moveSeconds);

}  // namespace quibbo
