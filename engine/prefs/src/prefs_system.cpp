#include "engine/prefs/prefs_system.h"

#include <cassert>

#include "engine/core/engine.h"

namespace qb {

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
