#pragma once
// Animator: runs an AnimatorController on its object. Each frame (the AnimationSystem's
// afterRoutines, in game time) it tries the transitions out of the current state, at most one
// firing, then advances the state's clip by frame time × speed × the state's speed and writes
// the clip's pose. Disabling the component freezes the pose where it is; parameters can still
// be set and transitions are tried again once it is enabled.
//
// Parameter and state names that the controller does not have are reported once per name in
// the log ("Animator on 'Door': no parameter named 'open'") and otherwise ignored.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"

namespace qb {

class AnimationSystem;

class Animator : public Behaviour<Animator> {
  public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.f;  // playback speed; 0 holds the clip (transitions still run)

    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    void setFloat(std::string_view name, float value);
    float getFloat(std::string_view name) const;

    // Switches to the state at once, `normalizedTime` (0..1 of its clip) into it.
    void play(std::string_view state, float normalizedTime = 0.f);
    // Empty before the controller is set or when it has no states.
    const std::string& currentStateName() const;
    bool isInState(std::string_view state) const { return currentStateName() == state; }
    float stateTime() const;       // seconds of clip time played in the current state
    float normalizedTime() const;  // stateTime / clip length; goes past 1 as loops repeat

    // One frame of `seconds` game time; the AnimationSystem calls it for enabled animators.
    void advance(float seconds);

    void onEnable() override;
    void onDisable() override;

  private:
    // Run-time state: a copy (template copy) starts afresh from the controller.
    struct Run {
        Run() = default;
        Run(const Run&) {}
        Run& operator=(const Run&) = delete;
        const AnimatorController* bound = nullptr;
        std::vector<float> values;  // one per controller parameter
        int state = -1;
        float stateTime = 0.f;
        std::set<std::string, std::less<>> reported;  // unknown names already logged
        AnimationSystem* system = nullptr;
    };

    void bind() const;
    float* value(std::string_view name) const;  // null (reported) for an unknown name
    void reportUnknown(std::string_view what, std::string_view name) const;
    bool conditionsHold(const AnimatorTransition& transition) const;
    const AnimatorTransition* firingTransition() const;
    void enter(int state, float stateTime);

    mutable Run run_;
};

}  // namespace qb
