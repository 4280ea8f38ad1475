#pragma once
// The player's "reduced motion" switch ("ReducedMotion" 1; off when missing or 0): while on, a
// level keeps its camera still on a hit (no zoom-in), the hero does not wobble as it rolls and
// the win's stars appear without their landing pop. Read by those parts when their scene loads
// (the stars as they land).

namespace quibbo {

bool reducedMotionWanted();      // false in an engine without a store (a small test scene)
void setReducedMotion(bool on);  // saved at once

}  // namespace quibbo
