#pragma once
// Easing curves: how a tween's progress (0 to 1 over its duration) turns into the share of the
// way from its start value to its end value. Every curve gives 0 at 0 and 1 at 1; the back and
// elastic curves overshoot on the way.

namespace qb {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    // Flashes between the start and the end (kFlashes times back to the start, in straight
    // lines of equal time) before it settles at the end.
    Flash,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr int kFlashes = 3;

// The share of the way at progress t (clamped to 0..1).
float evaluateEase(Ease ease, float t);

}  // namespace qb
