#pragma once
// The desktop device of a windowed run: vibration is the rumble of a connected game
// controller, and without one the desktop's log line; pages open in the browser as the
// desktop opens them. All inline: the app makes it without linking the platform.

#include "engine/device/device.h"
#include "engine/platform/platform.h"

namespace qb::platform {

class RumbleDevice : public DesktopDevice {
  public:
    RumbleDevice(Platform& platform, bool openInBrowser)
        : DesktopDevice(openInBrowser), platform_(&platform) {}
    void vibrate(int milliseconds) override {
        if (!platform_->rumble(milliseconds)) DesktopDevice::vibrate(milliseconds);
    }

  private:
    Platform* platform_;
};

}  // namespace qb::platform
