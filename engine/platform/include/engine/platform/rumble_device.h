#pragma once
// The desktop device of a windowed run: vibration is the rumble of a connected game
// controller, and without one the desktop's log line; pages open in the browser as the
// desktop opens them.

#include "engine/device/device.h"

namespace qb::platform {

class Platform;

class RumbleDevice : public DesktopDevice {
  public:
    RumbleDevice(Platform& platform, bool openInBrowser)
        : DesktopDevice(openInBrowser), platform_(&platform) {}
    void vibrate(int milliseconds) override;

  private:
    Platform* platform_;
};

}  // namespace qb::platform
