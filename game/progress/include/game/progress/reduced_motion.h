#pragma once
// The player's "reduced motion" switch ("ReducedMotion" 1; off when missing or 0): while on, a
// level keeps its camera still on a hit (no zoom-in) and the hero does not wobble as it rolls.
// Read by those parts when their scene loads.

namespace quibbo {

bool reducedMotionWanted();      // false in an engine without a store (a small test scene)
void setReducedMotion(bool on);  // saved at once

}  // namespace quibbo
