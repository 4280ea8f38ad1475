/*
 * Decides when changed preferences are flushed: by a deadline checked at the end of a frame, and
 * at once on a pause or quit; a scene load saves.
 */
#include "engine/prefs/prefs_system.h"

#include <cassert>

#include "engine/core/engine.h"

namespace qb {

void PrefsSystem::endOfFrame(Engine& engine) {
    if (!store_->hasPendingChanges()) {
        flushAt_.reset();
        return;
    }
    const double now = engine.time().realtimeSinceStartup;
    // Later changes leave a running deadline alone, so steady writing cannot postpone the flush.
    if (!flushAt_) flushAt_ = now + kFlushDelay;
    if (now + 1e-9 < *flushAt_) return;
    flushAt_ = store_->flush() ? std::nullopt : std::optional<double>(now + kRetryDelay);
}

void PrefsSystem::sceneLoaded(Engine&, Scene&) {
    store_->save();
}

void PrefsSystem::applicationPause(Engine&, bool paused) {
    if (paused) store_->flush();
}

void PrefsSystem::applicationQuit(Engine&) {
    store_->flush();
}

Prefs& prefs() {
    PrefsSystem* system = engine().findSystem<PrefsSystem>();
    assert(system && "the engine has no preference store");
    return system->store();
}

}  // namespace qb
