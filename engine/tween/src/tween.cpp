/*
 * Lets a Tween handle change or end a tween without keeping its state alive: each call locks
 * state_ first, and once the state is gone the setters do nothing and isActive is false.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "tween_state.h"

namespace qb {

Tween& Tween::setEase(Ease ease) {
    if (auto s = state_.lock()) s->ease = ease;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    if (auto s = state_.lock()) s->delay = std::max(seconds, 0.f);
    return *this;
}

Tween& Tween::setRealTime(bool realTime) {
    if (auto s = state_.lock()) s->realTime = realTime;
    return *this;
}

Tween& Tween::onComplete(std::function<void()> callback) {
    if (auto s = state_.lock()) s->onComplete = std::move(callback);
    return *this;
}

void Tween::kill(bool complete) {
    auto s = state_.lock();
    if (!s || s->over) return;
    // Without complete, the property stays where it is and onComplete does not run.
    if (complete)
        detail::completeTween(*s);
    else
        s->over = true;
}

bool Tween::isActive() const {
    auto s = state_.lock();
    return s && !s->over;
}

namespace detail {

void completeTween(TweenState& state) {
    if (state.over) return;
    // Set before the track and the callback run, so that a kill from inside them does nothing.
    state.over = true;
    if (!state.track->object()) return;
    // A tween completed during its delay, or one of zero duration, has not begun yet.
    if (!state.started) state.track->begin();
    state.started = true;
    state.track->finish();
    // Taken out first, so that it runs once even if it completes this tween again.
    const std::function<void()> callback = std::move(state.onComplete);
    if (callback) callback();
}

}  // namespace detail
}  // namespace qb
