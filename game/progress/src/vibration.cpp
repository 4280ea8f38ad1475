#include "game/progress/vibration.h"

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs_system.h"
#include "game/progress/saved_state.h"

namespace quibbo {

void vibrateIfAllowed(int milliseconds) {
    qb::Engine& engine = qb::engine();
    // An engine without a device or a store (a small test scene) has nothing to buzz.
    qb::DeviceSystem* device = engine.findSystem<qb::DeviceSystem>();
    qb::PrefsSystem* prefs = engine.findSystem<qb::PrefsSystem>();
    if (!device || !prefs) return;
    if (prefs->store().getInt(keys::kVibrationStatus, 1) == 0) return;
    device->vibrate(milliseconds);
}

}  // namespace quibbo
