/*
 * Switches a mark between two opacities to warn of a hazard shortly before it strikes and while it
 * is live, timed by a striker if there is one and by its own repeating cycle if not.
 */
#include "game/level/hazard_cue.h"

#include <cmath>

#include "engine/core/engine.h"

namespace quibbo {

bool HazardCue::warning() const {
    if (striker) return striker->striking() || striker->timeInterval <= leadSeconds;
    const float cycle = liveSeconds + restSeconds;
    // With no cycle the warning stays on, and fmod is spared a zero divisor.
    if (cycle <= 0.f) return true;
    // With 2 seconds live, 3 at rest and a lead of 1, the warning covers 0 to 2 and 4 to 5 of each
    // cycle.
    const float phase = std::fmod(played_, cycle);
    return phase < liveSeconds || phase >= cycle - leadSeconds;
}

void HazardCue::update() {
    played_ += engine().time().deltaTime;
    if (mark) mark->material.colour.a = warning() ? warnAlpha : calmAlpha;
}

}  // namespace quibbo
