#include "engine/tween/tween_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "tween_state.h"

namespace qb {

namespace {
// Frame times are floats summed in a double: a tween of 1 s at 60 frames a second must end
// on frame 60, not 61.
constexpr double kTimeSlack = 1e-6;
}  // namespace

Tween TweenSystem::start(Engine& engine, std::unique_ptr<detail::TweenTrack> track, float seconds) {
    auto state = std::make_shared<detail::TweenState>();
    state->track = std::move(track);
    state->duration = std::max(seconds, 0.f);
    state->createdFrame = engine.time().frameCount;
    tweens_.push_back(state);
    return Tween(state);
}

void TweenSystem::killTweensOf(const GameObject& object, bool complete) {
    // A copy: completing one may start others.
    const auto tweens = tweens_;
    for (const auto& state : tweens) {
        if (state->over || state->track->object() != &object) continue;
        if (complete)
            detail::completeTween(*state);
        else
            state->over = true;
    }
}

int TweenSystem::activeCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& s) { return !s->over; }));
}

void TweenSystem::afterRoutines(Engine& engine) {
    const Time& time = engine.time();
    // Index loop over shared owners: callbacks may start tweens (they join the end of the
    // list and wait for the next frame) or kill any tween.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        const std::shared_ptr<detail::TweenState> state = tweens_[i];
        if (state->over || state->createdFrame == time.frameCount) continue;
        if (!state->track->object()) {
            state->over = true;
            continue;
        }
        state->elapsed += state->realTime ? time.unscaledDeltaTime : time.deltaTime;
        const double playing = state->elapsed - state->delay;
        if (playing + kTimeSlack < 0.0) continue;
        if (playing + kTimeSlack >= state->duration) {
            detail::completeTween(*state);
            continue;
        }
        if (!state->started) state->track->begin();
        state->started = true;
        const float progress = static_cast<float>(playing / state->duration);
        state->track->apply(evaluateEase(state->ease, progress), progress);
    }
    std::erase_if(tweens_, [](const auto& s) { return s->over; });
}

}  // namespace qb
