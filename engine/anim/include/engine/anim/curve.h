#pragma once
// AnimationCurve: a float over time, through keys with tangents (cubic Hermite between two
// keys), and what it does before its first key and after its last: hold the end value, loop,
// or ping-pong. Times are in whatever unit the user reads them in (seconds, progress 0..1).

#include <vector>

namespace qb {

struct Keyframe {
    float time = 0.f;
    float value = 0.f;
    float inTangent = 0.f;   // slope (value per unit of time) arriving at the key
    float outTangent = 0.f;  // slope leaving the key
};

enum class CurveWrap {
    Hold,     // the value of the nearest end key
    Loop,     // the keyed span repeats
    PingPong  // the keyed span repeats, every other time backwards
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // Flat at `value` from time 0 to 1.
    static AnimationCurve constant(float value);
    // A straight line through the two points.
    static AnimationCurve linear(float startTime, float startValue, float endTime, float endValue);
    // Flat at both points, smooth in between.
    static AnimationCurve easeInOut(float startTime, float startValue, float endTime,
                                    float endValue);

    CurveWrap preWrap = CurveWrap::Hold;   // before the first key
    CurveWrap postWrap = CurveWrap::Hold;  // after the last key

    // Keys stay sorted by time; a key at the time of another goes after it.
    void addKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    // 0 with no keys; a single key's value everywhere.
    float evaluate(float time) const;

  private:
    float wrap(float time) const;
    std::vector<Keyframe> keys_;
};

}  // namespace qb
