#pragma once
// AnimatorRunManager: a timed strike or puff. Every `timeBetweenAnimations` seconds it raises
// the boolean parameter `booleanTransaction` and lowers it again after the length of `clip`;
// with "Steam" it also switches the Kettle of its object (GenereateSteam, DestroySteam). The
// first action comes one period after start; reset waits overlap when the clip is longer.

#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace quibbo {

class AnimatorRunManager : public qb::Behaviour<AnimatorRunManager> {
  public:
    qb::Ref<qb::Animator> animator;                 // own animator, taken at start
    float timeBetweenAnimations = 2.f;              // seconds
    std::shared_ptr<const qb::AnimationClip> clip;  // its length: how long the parameter stays up
    std::string booleanTransaction = "hit";
    float timeInterval = 0.f;  // countdown, timeBetweenAnimations at start

    void resetToIdel();  // lowers the parameter
    void start() override;
    void update() override;

  private:
    qb::Routine resetAfterClip();
};

}  // namespace quibbo
