// The desktop device: vibration is a logged no-op, and only web addresses reach a browser.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/device/device.h"

namespace qb::test {
namespace {

TEST(DesktopDevice, LogsWhatItCannotDo) {
    LogCapture log;
    DesktopDevice quiet(false);
    // The log entry for the address is expected even from a device built with false, so the line
    // records the request whether or not a browser is started.
    quiet.openURL("http://example.com/quibbo");
    quiet.vibrate(250);
    EXPECT_EQ(log.count("Open URL: http://example.com/quibbo"), 1);
    ASSERT_TRUE(log.contains("Vibrate 250 ms"));
    // contains() matches on text alone, so the level is checked line by line. The ASSERT above
    // makes sure at least one such line exists.
    for (const auto& line : log.lines()) {
        if (line.message.starts_with("Vibrate")) {
            EXPECT_EQ(line.level, LogLevel::Debug);
        }
    }
}

TEST(DesktopDevice, HandsOnlyWebAddressesToTheBrowser) {
    LogCapture log;
    DesktopDevice browser(true);
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", ""}) {
        // Drops the lines of the previous address, so the count of 1 belongs to this one.
        log.clear();
        browser.openURL(url);
        EXPECT_EQ(log.count(std::string("Not opening '") + url +
                            "': only http and https addresses are opened"),
                  1)
            << url;
    }
}

}  // namespace
}  // namespace qb::test
