#pragma once
// The device services the menus call: opening a web page and vibrating. The game talks to
// Device::current(); the app installs the device it runs on, tests install a recording one.
//
// Until the app installs another, the current device is a desktop that only logs what it was
// asked ("Open URL: http://..." at info, vibration at debug), so headless and scripted runs
// never start a browser.

#include <memory>
#include <string>

namespace quibbo {

class Device {
  public:
    virtual ~Device() = default;
    virtual void openURL(const std::string& url) = 0;
    virtual void vibrate(int milliseconds) = 0;

    static Device& current();
    // Takes over `device`; null puts the logging desktop back.
    static void install(std::unique_ptr<Device> device);
};

// A desktop computer: it cannot vibrate (a debug log line says so). With `openInBrowser` it
// hands http and https addresses to xdg-open, as one argument and without a shell; other
// schemes are refused with a warning. Without it, it logs the address only.
class DesktopDevice : public Device {
  public:
    explicit DesktopDevice(bool openInBrowser) : openInBrowser_(openInBrowser) {}
    void openURL(const std::string& url) override;
    void vibrate(int milliseconds) override;

  private:
    bool openInBrowser_;
};

}  // namespace quibbo
