/*
 * Reads and writes the reduced motion switch in the preference store.
 */
#include "game/progress/reduced_motion.h"

#include "engine/core/engine.h"
#include "engine/prefs/prefs_system.h"
#include "game/progress/saved_state.h"

namespace quibbo {

bool reducedMotionWanted() {
    qb::PrefsSystem* prefs = qb::engine().findSystem<qb::PrefsSystem>();
    // Only a stored 1 means on; any other number reads as off.
    return prefs && prefs->store().getInt(keys::kReducedMotion, 0) == 1;
}

void setReducedMotion(bool on) {
    qb::PrefsSystem* prefs = qb::engine().findSystem<qb::PrefsSystem>();
    // Without a store the change is dropped silently.
    if (!prefs) return;
    prefs->store().setInt(keys::kReducedMotion, on ? 1 : 0);
    prefs->store().save();
}

}  // namespace quibbo
