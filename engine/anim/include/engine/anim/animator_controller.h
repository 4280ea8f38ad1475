#pragma once
// AnimatorController: the shared description of an animation state machine — its parameters,
// its states (each with a clip) and the transitions between them. Animators that use the same
// controller share it and keep their own parameter values and current state. Every field has a
// default, so controllers can be written with designated initialisers.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace qb {

enum class ParameterType {
    Bool,
    Trigger,  // a bool that a transition using it clears when it fires
    Float
};

struct AnimatorParameter {
    std::string name{};
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0.f;  // bools and triggers: 0 false, anything else true
};

enum class ConditionMode {
    If,       // a bool is true or a trigger is set
    IfNot,    // a bool is false
    Greater,  // a float is above the threshold
    Less      // a float is below the threshold
};

struct TransitionCondition {
    std::string parameter{};
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.f;  // Greater and Less
};

struct AnimatorTransition {
    std::string from{};  // a state's name; empty for "from any state" (never into itself)
    std::string to{};
    std::vector<TransitionCondition> conditions{};  // all must hold; none: only the exit time
    bool hasExitTime = false;
    float exitTime = 1.f;  // with hasExitTime: the normalised time of `from` that must be reached
};

struct AnimatorState {
    std::string name{};
    std::shared_ptr<const AnimationClip> clip{};  // none: the state holds the pose it found
    float speed = 1.f;                            // on top of the animator's speed
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimatorState> states{};  // the first one is where an animator starts
    // Tried in order each frame, "from any state" ones first; the first that holds fires.
    std::vector<AnimatorTransition> transitions{};

    int parameterIndex(std::string_view name) const;  // −1 when there is none
    int stateIndex(std::string_view name) const;      // −1 when there is none
};

}  // namespace qb
