/*
 * Keeps keyframes sorted by time and interpolates between neighbours with cubic Hermite segments.
 * Evaluation first maps a time outside the keys back into their range, by the wrap mode of that
 * side, then blends the two keys around it. The factories build ordinary two-key curves whose
 * tangents give the shape.
 */
#include "engine/anim/curve.h"

#include <algorithm>
#include <cmath>

namespace qb {

namespace {

// Always in [0, span), also for negative offsets.
float positiveMod(float offset, float span) {
    const float m = std::fmod(offset, span);
    return m < 0.f ? m + span : m;
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& key : keys) addKey(key);
}

AnimationCurve AnimationCurve::constant(float value) {
    return AnimationCurve({{0.f, value, 0.f, 0.f}, {1.f, value, 0.f, 0.f}});
}

AnimationCurve AnimationCurve::linear(float startTime, float startValue, float endTime,
                                      float endValue) {
    // With both tangents equal to the slope, the Hermite formula reduces to a straight line. Equal
    // times get slope 0 to avoid dividing by zero.
    const float span = endTime - startTime;
    const float slope = span == 0.f ? 0.f : (endValue - startValue) / span;
    return AnimationCurve(
        {{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::easeInOut(float startTime, float startValue, float endTime,
                                         float endValue) {
    return AnimationCurve({{startTime, startValue, 0.f, 0.f}, {endTime, endValue, 0.f, 0.f}});
}

void AnimationCurve::addKey(const Keyframe& key) {
    // A key goes after those with the same time, so two keys at one time form a step, and the one
    // added last holds at that instant.
    auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keys_.insert(at, key);
}

float AnimationCurve::wrap(float time) const {
    // Needs at least one key; evaluate makes sure of that.
    const float first = keys_.front().time;
    const float last = keys_.back().time;
    const float span = last - first;
    const bool before = time < first;
    if (!before && time <= last) return time;
    const CurveWrap mode = before ? preWrap : postWrap;
    if (mode == CurveWrap::Hold || span <= 0.f) return before ? first : last;
    if (mode == CurveWrap::Loop) return first + positiveMod(time - first, span);
    // Runs forwards, then mirrored. With keys from 1 to 3, time 3.5 gives phase 2.5, which folds
    // to 1.5 and returns 2.5.
    const float phase = positiveMod(time - first, 2.f * span);
    return first + (phase <= span ? phase : 2.f * span - phase);
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0.f;
    if (keys_.size() == 1) return keys_.front().value;
    const float t = wrap(time);
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float v, const Keyframe& k) { return v < k.time; });
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    if (span <= 0.f) return b.value;
    const float s = (t - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.f * s3 - 3.f * s2 + 1.f;
    const float h10 = s3 - 2.f * s2 + s;
    const float h01 = -2.f * s3 + 3.f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, hence the factor span. Easing from 0 to 10 with flat
    // tangents gives 0.15625 × 10 = 1.5625 a quarter of the way.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace qb
