#pragma once
// AnimatorRunManager: a timed strike or puff. Every `timeBetweenAnimations` seconds it raises
// the boolean parameter `booleanTransaction` and lowers it again after the length of `clip`;
// with "Steam" it also switches the Kettle of its object (GenereateSteam, DestroySteam). The
// first action comes one period after start; reset waits overlap when the clip is longer. A
// frame of a stopped game (time scale 0) changes nothing, not even an action that is due.

#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/level/timed_phase.h"

namespace quibbo {

class AnimatorRunManager : public qb::Behaviour<AnimatorRunManager> {
  public:
    qb::Ref<qb::Animator> animator;                 // own animator, taken at start
    float timeBetweenAnimations = 2.f;              // seconds
    std::shared_ptr<const qb::AnimationClip> clip;  // its length: how long the parameter stays up
    std::string booleanTransaction = "hit";
    float timeInterval = 0.f;  // countdown, timeBetweenAnimations at start

    void resetToIdel();  // lowers the parameter
    bool striking() const { return raised_ > 0; }
    // Striking or not, and the countdown; for a clip shorter than the period the countdown also
    // tells how long a strike has left.
    TimedPhase phase() const { return {striking() ? 1 : 0, timeInterval}; }
    void start() override;
    void update() override;

  private:
    qb::Routine resetAfterClip();

    int raised_ = 0;  // reset waits still running
};

}  // namespace quibbo
