#pragma once
// MixersAnimationManager: spins a mixer ("rotate"). With `runningType` 1 it alternates spinning
// and resting every `waitTime` seconds, and its first box collider follows: a trigger while it
// spins (the hero's "Mixer" contact kills), solid while it rests (it only blocks). Any other
// `runningType` spins for ever and leaves the collider as the scene set it. A frame of a stopped
// game (time scale 0) changes nothing, not even a phase that is due.

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/level/timed_phase.h"

namespace quibbo {

class MixersAnimationManager : public qb::Behaviour<MixersAnimationManager> {
  public:
    qb::Ref<qb::Animator> animator;  // own animator, taken at start
    float waitTime = 4.f;            // seconds of each phase
    float timer = 0.f;               // countdown, waitTime at start
    int runningType = 0;

    bool spinning() const { return spinning_; }
    // Spinning or resting, and the timer.
    TimedPhase phase() const { return {spinning_ ? 1 : 0, timer}; }
    void start() override;
    void update() override;

  private:
    bool spinning_ = true;
};

}  // namespace quibbo
