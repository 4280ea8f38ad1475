/*
 * Passes a component's requests on to its owner object and to the engine. Scene data comes from
 * the owner, while routines and invokes go to the engine's scheduler under the component's own
 * handle, the key by which they are stopped again. Switching a component on or off runs hooks only
 * when its object is active and no deferral is open.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace qb {

Transform& Component::transform() const {
    return owner_->transform();
}
Engine& Component::engine() const {
    return owner_->engine();
}
const std::string& Component::name() const {
    return owner_->name();
}
const std::string& Component::tag() const {
    return owner_->tag();
}
bool Component::compareTag(std::string_view tag) const {
    return owner_->compareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    // The owner test covers a component that attach has not yet placed. A destroyed component
    // counts as inactive at once, though it is freed only at the frame's end.
    return enabled_ && owner_ && owner_->activeInHierarchy() && !destroyPending_;
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Here only the flag is kept; wakeComponent reads it when the object wakes or the deferral
    // ends.
    if (!owner_ || !owner_->activeInHierarchy() || engine().awakeDeferred()) return;
    if (enabled)
        engine().wakeComponent(*this);
    else
        engine().disableComponent(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    if (!owner_ || !owner_->activeInHierarchy()) {
        log::warning("Routine not started: '" + owner_->name() + "' is inactive");
        return {};
    }
    return engine().routines().start(handle(), std::move(routine), engine().time());
}

void Component::stopRoutine(RoutineHandle handle) {
    engine().routines().stop(handle);
}
void Component::stopAllRoutines() {
    engine().routines().stopAllOf(handle());
}
bool Component::isRunning(RoutineHandle h) const {
    return engine().routines().isRunning(h);
}

void Component::invoke(std::string name, double delaySeconds, std::function<void()> call) {
    // The due time is absolute game time: at time 10 a delay of 2.5 gives 12.5, and a time scale
    // of 0 holds it off.
    engine().routines().invoke(handle(), std::move(name), engine().time().time + delaySeconds,
                               std::move(call));
}
void Component::cancelInvoke(std::string_view name) {
    engine().routines().cancelInvoke(handle(), name);
}
void Component::cancelAllInvokes() {
    engine().routines().cancelAllInvokes(handle());
}
bool Component::isInvoking(std::string_view name) const {
    return engine().routines().isInvoking(handle(), name);
}

}  // namespace qb
