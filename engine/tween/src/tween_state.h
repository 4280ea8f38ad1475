#pragma once
// What a running tween is made of: a track that knows its target and property, and the
// timing state that the TweenSystem advances.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/ease.h"

namespace qb {

class GameObject;

namespace detail {

class TweenTrack {
  public:
    virtual ~TweenTrack() = default;
    // The target's object; null once the target is gone.
    virtual GameObject* object() const = 0;
    virtual void begin() = 0;                             // reads the start value
    virtual void apply(float eased, float progress) = 0;  // both 0 at the start, 1 at the end
    virtual void finish() = 0;                            // sets the exact end value
};

struct TweenState {
    std::unique_ptr<TweenTrack> track;
    float duration = 0.f;
    float delay = 0.f;
    Ease ease = kDefaultEase;
    bool realTime = false;
    std::function<void()> onComplete;
    double elapsed = 0.0;  // seconds counted, delay included
    std::int64_t createdFrame = 0;
    bool started = false;  // the start value has been read
    bool over = false;     // completed or killed
};

// Sets the end value and runs the callback once; a tween whose target is gone just ends.
void completeTween(TweenState& state);

}  // namespace detail
}  // namespace qb
