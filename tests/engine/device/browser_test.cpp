// Pages reach the browser only when the app asked for one: a stand-in xdg-open on the PATH
// records the arguments it was started with, so no real browser starts.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace qb::test {
namespace {

class Browser : public ::testing::Test {
  protected:
    Browser() : oldPath_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        const std::filesystem::path script = folder_ / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" +
                                     record().string() + ".part\"\nmv \"" + record().string() +
                                     ".part\" \"" + record().string() + "\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        setenv("PATH", (folder_.path().string() + ":" + oldPath_).c_str(), 1);
    }
    ~Browser() override { setenv("PATH", oldPath_.c_str(), 1); }

    std::filesystem::path record() const { return folder_ / "started-with"; }

    // What the stand-in was started with: the count of arguments, then each on its line; empty
    // when it has not started within `wait`.
    std::string startedWith(std::chrono::milliseconds wait) const {
        const auto end = std::chrono::steady_clock::now() + wait;
        while (!std::filesystem::exists(record()) && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(record());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    TempFolder folder_{"quibbo-browser"};
    std::string oldPath_;
};

TEST_F(Browser, AWebAddressIsHandedOverAsOneArgument) {
    for (const std::string url : {"https://example.com/a page?x=1&y=$HOME", "http://example.com"}) {
        std::filesystem::remove(record());
        DesktopDevice(true).openURL(url);
        EXPECT_EQ(startedWith(std::chrono::seconds(5)), "1\n" + url + "\n");
    }
}

TEST_F(Browser, TheDeviceTheEngineStartsWithOnlyLogs) {
    TestEngine engine;
    DeviceSystem& device = engine.addSystem(std::make_unique<DeviceSystem>(engine));
    device.openURL("https://example.com/quibbo");
    device.install(nullptr);
    device.openURL("https://example.com/quibbo");
    EXPECT_EQ(startedWith(std::chrono::milliseconds(500)), "");
}

TEST(DeviceSystem, QuitEndsTheRunAfterThisFrame) {
    TestEngine engine;
    DeviceSystem& device = engine.addSystem(std::make_unique<DeviceSystem>(engine));
    EXPECT_FALSE(engine.quitRequested());
    device.quit();
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace qb::test
