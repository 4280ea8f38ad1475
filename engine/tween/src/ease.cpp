/*
 * Maps a tween's linear progress to the eased fraction its track blends with. evaluateEase clamps
 * the input and picks a curve. For the most part only the in curves are written out: outOf and
 * inOutOf derive the others by calling them with turned or rescaled time. Flash has its own
 * formula, as it runs back and forth between the two ends.
 */
#include "engine/tween/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qb {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;  // the usual 10 % overshoot
// inOutOf halves its curve and so the overshoot too: inBack dips to about -0.1, inBackInOut to
// about -0.2, which leaves 0.1 after the halving.
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;  // of the whole duration, per swing

// The out curves are the in curves turned round; the in-out ones join an in and an out half.
float outOf(float (*in)(float), float t) {
    return 1.f - in(1.f - t);
}
float inOutOf(float (*in)(float), float t) {
    // With inQuad, t = 0.75 gives 1 - inQuad(0.5) * 0.5 = 0.875.
    return t < 0.5f ? in(2.f * t) * 0.5f : 1.f - in(2.f - 2.f * t) * 0.5f;
}

float inQuad(float t) {
    return t * t;
}
float inCubic(float t) {
    return t * t * t;
}
float inSine(float t) {
    return 1.f - std::cos(t * kPi * 0.5f);
}
float inBack(float t) {
    return t * t * ((kBack + 1.f) * t - kBack);
}
float inBackInOut(float t) {
    return t * t * ((kBackInOut + 1.f) * t - kBackInOut);
}
float inElastic(float t) {
    // The formula gives about -0.0005 at 0, so the ends are returned exactly.
    if (t <= 0.f || t >= 1.f) return t;
    return -std::exp2(10.f * (t - 1.f)) *
           std::sin((t - 1.f - kElasticPeriod / 4.f) * 2.f * kPi / kElasticPeriod);
}

float flash(float t) {
    // 2 × kFlashes + 1 straight strokes: out, back, out, back ... out.
    const float strokes = 2.f * kFlashes + 1.f;
    const float s = t * strokes;
    // At t = 1, s equals strokes; the cap stays on the last, outward stroke with along at 1, so
    // the result is 1.
    const int stroke = std::min(static_cast<int>(s), 2 * kFlashes);
    const float along = s - static_cast<float>(stroke);
    return stroke % 2 == 0 ? along : 1.f - along;
}
}  // namespace

float evaluateEase(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return inQuad(t);
        case Ease::OutQuad:
            return outOf(inQuad, t);
        case Ease::InOutQuad:
            return inOutOf(inQuad, t);
        case Ease::InCubic:
            return inCubic(t);
        case Ease::OutCubic:
            return outOf(inCubic, t);
        case Ease::InOutCubic:
            return inOutOf(inCubic, t);
        case Ease::InSine:
            return inSine(t);
        case Ease::OutSine:
            return outOf(inSine, t);
        case Ease::InOutSine:
            return inOutOf(inSine, t);
        case Ease::InBack:
            return inBack(t);
        case Ease::OutBack:
            return outOf(inBack, t);
        case Ease::InOutBack:
            return inOutOf(inBackInOut, t);
        case Ease::InElastic:
            return inElastic(t);
        case Ease::OutElastic:
            return outOf(inElastic, t);
        case Ease::InOutElastic:
            return inOutOf(inElastic, t);
        case Ease::Flash:
            return flash(t);
    }
    return t;
}

}  // namespace qb
