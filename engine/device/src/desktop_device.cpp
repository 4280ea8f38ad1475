// The desktop device. Opening a page starts xdg-open directly (no shell, the address is one
// argument) and a detached thread reaps it, so the frame never waits.

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/core/log.h"
#include "engine/device/device.h"

extern char** environ;

namespace qb {

namespace {
bool isWebAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

void launchBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (failed != 0) {
        log::error("Cannot open " + url + ": xdg-open did not start (" + std::strerror(failed) +
                   ")");
        return;
    }
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}
}  // namespace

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

std::string DesktopDevice::platformName() const {
#if defined(__linux__)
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
