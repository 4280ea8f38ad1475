// The desktop device: a web address goes to the platform's browser (browser_launch.h).

#include "browser_launch.h"
#include "engine/core/log.h"
#include "engine/device/device.h"

namespace qb {

namespace {
bool isWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

// The address is logged before either check, so the log also shows requests that are refused or
// only logged.
void DesktopDevice::openURL(const std::string& url) {
    log::info("Open URL: " + url);
    if (!openInBrowser_) return;
    if (!isWebAddress(url)) {
        log::warning("Not opening '" + url + "': only http and https addresses are opened");
        return;
    }
    launchBrowser(url);
}

void DesktopDevice::vibrate(int milliseconds) {
    log::debug("Vibrate " + std::to_string(milliseconds) + " ms: this device has no vibration");
}

// The name is settled at compile time by the target's predefined macros; unlisted targets get
// "Desktop".
std::string DesktopDevice::platformName() const {
#if defined(__EMSCRIPTEN__)
    return "Web";
#elif defined(__linux__)
    return "Linux";
#elif defined(__APPLE__)
    return "macOS";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Desktop";
#endif
}

}  // namespace qb
