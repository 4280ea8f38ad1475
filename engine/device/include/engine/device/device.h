#pragma once
// The device the game runs on, as an engine service: open a web page, vibrate, quit, and the
// platform's name. Gameplay asks qb::device() and never starts processes or threads itself.
//
// The service forwards to a swappable backend, a `Device`. Until the app installs another, the
// backend is a desktop that only logs what it was asked ("Open URL: http://..." at info,
// vibration at debug), so headless and scripted runs never start a browser; tests install a
// recording one.

#include <memory>
#include <string>

#include "engine/core/engine_system.h"

namespace qb {

class Device {
  public:
    virtual ~Device() = default;
    virtual void openURL(const std::string& url) = 0;
    virtual void vibrate(int milliseconds) = 0;
    virtual std::string platformName() const = 0;
};

// A desktop computer: it cannot vibrate (a debug log line says so). With `openInBrowser` it
// hands http and https addresses to xdg-open, as one argument and without a shell, and reaps
// the child off the main thread; other schemes are refused with a warning. Without it, it logs
// the address only.
class DesktopDevice : public Device {
  public:
    explicit DesktopDevice(bool openInBrowser) : openInBrowser_(openInBrowser) {}
    void openURL(const std::string& url) override;
    void vibrate(int milliseconds) override;
    std::string platformName() const override;

  private:
    bool openInBrowser_;
};

class DeviceSystem : public EngineSystem {
  public:
    // Null: the logging desktop.
    explicit DeviceSystem(Engine& engine, std::unique_ptr<Device> device = nullptr);

    // Takes over `device`; null puts the logging desktop back.
    void install(std::unique_ptr<Device> device);

    void openURL(const std::string& url) { device_->openURL(url); }
    void vibrate(int milliseconds) { device_->vibrate(milliseconds); }
    std::string platformName() const { return device_->platformName(); }
    // Ends the run after this frame; the engine's quit hooks (the store's flush among them) run
    // on the way out, as at any normal exit.
    void quit();

  private:
    Engine* engine_;
    std::unique_ptr<Device> device_;
};

// The running engine's device service; asserts that the engine has one.
DeviceSystem& device();

}  // namespace qb
