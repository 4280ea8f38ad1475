/*
 * Vibration tries the platform's rumble first, then falls back to DesktopDevice.
 */
#include "engine/platform/rumble_device.h"

#include "engine/platform/platform.h"

namespace qb::platform {

void RumbleDevice::vibrate(int milliseconds) {
    if (!platform_->rumble(milliseconds)) DesktopDevice::vibrate(milliseconds);
}

}  // namespace qb::platform
