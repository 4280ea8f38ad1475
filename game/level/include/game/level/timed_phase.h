#pragma once
// TimedPhase: where a timed prop (a kettle's lid, a whisk, an ant) stands in its rhythm, read
// so that two moments compare: the same stage of the rhythm, and `seconds` within half a frame,
// mean that the prop goes on alike from both. The hint reads it to keep in step (HintGhost).

#include <cmath>

namespace quibbo {

struct TimedPhase {
    int stage = 0;         // kettle: open 1, shut 0; whisk: spinning 1, resting 0; ant: its way
    double seconds = 0.0;  // kettle, whisk: until the next change; ant: its depth over its speed

    bool sameAs(const TimedPhase& other, double frameSeconds) const {
        return stage == other.stage && std::abs(seconds - other.seconds) <= frameSeconds * 0.5;
    }
};

}  // namespace quibbo
