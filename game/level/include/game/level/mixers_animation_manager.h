#pragma once
// MixersAnimationManager: spins a mixer ("rotate"). With `runningType` 1 it alternates spinning
// and resting every `waitTime` seconds, and its first box collider follows: a trigger while it
// spins (the hero's "Mixer" contact kills), solid while it rests (it only blocks). Any other
// `runningType` spins for ever and leaves the collider as the scene set it.

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace quibbo {

class MixersAnimationManager : public qb::Behaviour<MixersAnimationManager> {
  public:
    qb::Ref<qb::Animator> animator;  // own animator, taken at start
    float waitTime = 4.f;            // seconds of each phase
    float timer = 0.f;               // countdown, waitTime at start
    int runningType = 0;

    bool spinning() const { return spinning_; }
    void start() override;
    void update() override;

  private:
    bool spinning_ = true;
};

}  // namespace quibbo
