// The current device and the desktop one. Opening a page starts xdg-open directly (no shell,
// the address is one argument) and a detached thread reaps it, so the frame never waits.
#include "game/menus/device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace quibbo {

namespace {
std::unique_ptr<Device>& installed() {
    static std::unique_ptr<Device> device = std::make_unique<DesktopDevice>(false);
    return device;
}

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
        qb::log::error("Cannot open " + url + ": xdg-open did not start (" + std::strerror(failed) +
                       ")");
        return;
    }
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}
}  // namespace

Device& Device::current() {
    return *installed();
}

void Device::install(std::unique_ptr<Device> device) {
    installed() = device ? std::move(device) : std::make_unique<DesktopDevice>(false);
}

void DesktopDevice::openURL(const std::string& url) {
    qb::log::info("Open URL: " + url);
    if (!openInBrowser_) return;
    if (!isWebAddress(url)) {
        qb::log::warning("Not opening '" + url + "': only http and https addresses are opened");
        return;
    }
    launchBrowser(url);
}

void DesktopDevice::vibrate(int milliseconds) {
    qb::log::debug("Vibrate " + std::to_string(milliseconds) + " ms: this device has no vibration");
}

}  // namespace quibbo
