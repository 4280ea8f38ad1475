// Animator: parameters, state switching and the per-frame step.
#include "engine/anim/animator.h"

#include <string>

#include "engine/anim/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace qb {

namespace {
// currentStateName returns a reference, so its answer for "no state" needs an object that outlives
// the call.
const std::string kNoState;
}

// ---- binding and lookup

// Scenes set `controller` after construction and may swap it later, so the run-time state
// follows whichever controller is set now.
void Animator::bind() const {
    // Compared by address: the same controller keeps its values, while a swap discards them and
    // starts in the first listed state. Without a controller the state stays −1, which callers
    // test before they touch `controller`.
    const AnimatorController* c = controller.get();
    if (run_.bound == c) return;
    run_.bound = c;
    run_.values.clear();
    run_.state = -1;
    run_.stateTime = 0.f;
    if (!c) return;
    // Filled in the controller's parameter order, so an index from parameterIndex also fits
    // run_.values.
    for (const AnimatorParameter& p : c->parameters) run_.values.push_back(p.defaultValue);
    if (!c->states.empty()) run_.state = 0;
}

// Parameters of all types are stored as floats, and the setters and getters work through this
// pointer. Rebinding refills the vector, so do not hold the pointer across a controller change.
float* Animator::value(std::string_view name) const {
    bind();
    const int i = controller ? controller->parameterIndex(name) : -1;
    if (i < 0) {
        reportUnknown("parameter", name);
        return nullptr;
    }
    return &run_.values[i];
}

void Animator::reportUnknown(std::string_view what, std::string_view name) const {
    const std::string key = std::string(what) + ":" + std::string(name);
    // insert tells whether the key is new, so a lookup that fails on each frame logs once. The
    // kind is part of the key to keep a parameter and a state of the same name apart.
    if (!run_.reported.insert(key).second) return;
    log::warning("Animator on '" + gameObject().name() + "': no " + std::string(what) + " named '" +
                 std::string(name) + "'");
}

// ---- parameters

void Animator::setBool(std::string_view name, bool value) {
    if (float* v = this->value(name)) *v = value ? 1.f : 0.f;
}

bool Animator::getBool(std::string_view name) const {
    const float* v = value(name);
    return v && *v != 0.f;
}

void Animator::setTrigger(std::string_view name) {
    setBool(name, true);
}
void Animator::resetTrigger(std::string_view name) {
    setBool(name, false);
}

void Animator::setFloat(std::string_view name, float value) {
    if (float* v = this->value(name)) *v = value;
}

float Animator::getFloat(std::string_view name) const {
    const float* v = value(name);
    return v ? *v : 0.f;
}

// ---- states

void Animator::play(std::string_view state, float normalizedTime) {
    bind();
    const int i = controller ? controller->stateIndex(state) : -1;
    if (i < 0) {
        reportUnknown("state", state);
        return;
    }
    // The start is a share of the clip: 0.5 of a 4-second clip enters at 2 s. The pose changes at
    // the next advance, which tests transitions first.
    const AnimationClip* clip = controller->states[i].clip.get();
    enter(i, clip ? normalizedTime * clip->length : 0.f);
}

void Animator::enter(int state, float stateTime) {
    run_.state = state;
    run_.stateTime = stateTime;
}

const std::string& Animator::currentStateName() const {
    bind();
    return run_.state < 0 ? kNoState : controller->states[run_.state].name;
}

float Animator::stateTime() const {
    bind();
    return run_.stateTime;
}

// Not wrapped: a looping 2-second clip gives 1.5 after 3 s, so an exit time of 0.9 stays passed
// once reached.
float Animator::normalizedTime() const {
    bind();
    if (run_.state < 0) return 0.f;
    const AnimationClip* clip = controller->states[run_.state].clip.get();
    // A state without a clip has nothing left to play.
    return clip && clip->length > 0.f ? run_.stateTime / clip->length : 1.f;
}

// ---- transitions

namespace {

bool holds(ConditionMode mode, float value, float threshold) {
    switch (mode) {
        case ConditionMode::If:
            return value != 0.f;
        case ConditionMode::IfNot:
            return value == 0.f;
        case ConditionMode::Greater:
            return value > threshold;
        case ConditionMode::Less:
            return value < threshold;
    }
    return false;
}

}  // namespace

bool Animator::conditionsHold(const AnimatorTransition& transition) const {
    // A state without a clip counts as 1 here, so it meets exit times up to 1 at once. With no
    // conditions either, the transition fires at its first test.
    if (transition.hasExitTime && normalizedTime() < transition.exitTime) return false;
    for (const TransitionCondition& c : transition.conditions) {
        const float* v = value(c.parameter);
        if (!v || !holds(c.mode, *v, c.threshold)) return false;
    }
    return true;
}

const AnimatorTransition* Animator::firingTransition() const {
    const std::string& current = currentStateName();
    // Two passes: transitions with an empty `from` come first wherever they stand in the list.
    // Within a pass, list order decides.
    for (bool fromAny : {true, false}) {
        for (const AnimatorTransition& t : controller->transitions) {
            if (t.from.empty() != fromAny) continue;
            // A from-any transition into the current state is skipped; otherwise it would restart
            // that state on each step while its conditions hold.
            if (fromAny ? t.to == current : t.from != current) continue;
            if (conditionsHold(t)) return &t;
        }
    }
    return nullptr;
}

// ---- the frame

void Animator::advance(float seconds) {
    bind();
    if (run_.state < 0) return;
    // At most one transition per step, judged on the time the previous step reached. The state
    // entered then receives the whole of this step.
    if (const AnimatorTransition* t = firingTransition()) {
        const int target = controller->stateIndex(t->to);
        if (target < 0) {
            reportUnknown("state", t->to);
        } else {
            for (const TransitionCondition& c : t->conditions) {
                // The index is valid because conditionsHold has already found each of these
                // parameters. Triggers are used up only once the target state is known to exist,
                // and other parameters keep their values.
                const int p = controller->parameterIndex(c.parameter);
                if (controller->parameters[p].type == ParameterType::Trigger) run_.values[p] = 0.f;
            }
            enter(target, 0.f);
        }
    }
    const AnimatorState& state = controller->states[run_.state];
    // Grows without wrapping; the clip loops or clamps it when applied.
    run_.stateTime += seconds * speed * state.speed;
    if (state.clip) state.clip->apply(gameObject(), run_.stateTime);
}

// ---- lifecycle

void Animator::onEnable() {
    run_.system = AnimationSystem::of(engine());
    if (run_.system) run_.system->add(*this);
}

void Animator::onDisable() {
    if (run_.system) run_.system->remove(*this);
    run_.system = nullptr;
}

}  // namespace qb
