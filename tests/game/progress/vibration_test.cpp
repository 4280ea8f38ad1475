// The vibration switch silences every buzz.
#include "game/progress/vibration.h"

#include <gtest/gtest.h>

#include "engine/device/device.h"
#include "engine/prefs/prefs_system.h"
#include "support/test_engine.h"

namespace quibbo {
namespace {

// Replaces the device with one that records the length of each buzz, then calls vibrateIfAllowed
// with the saved switch absent, at 0 and at 1. The record belongs to the test, because the device
// itself is handed over to the engine.
class CountingDevice : public qb::Device {
  public:
    explicit CountingDevice(std::vector<int>& buzzes) : buzzes_(buzzes) {}
    void openURL(const std::string&) override {}
    void vibrate(int milliseconds) override { buzzes_.push_back(milliseconds); }
    std::string platformName() const override { return "Test"; }

  private:
    std::vector<int>& buzzes_;
};

TEST(Vibration, OnUnlessThePlayerSwitchedItOff) {
    qb::test::TestEngine engine;
    engine.addSystem(std::make_unique<qb::PrefsSystem>(qb::Prefs::inMemory()));
    std::vector<int> buzzes;
    engine.addSystem(
        std::make_unique<qb::DeviceSystem>(engine, std::make_unique<CountingDevice>(buzzes)));
    vibrateIfAllowed(300);  // no saved switch yet: on
    qb::prefs().setInt("VibrationStatus", 0);
    vibrateIfAllowed(200);
    qb::prefs().setInt("VibrationStatus", 1);
    vibrateIfAllowed(100);
    // The three lengths differ, so the list shows which call was silenced: 200, made while the
    // switch was 0.
    EXPECT_EQ(buzzes, (std::vector<int>{300, 100}));
}

}  // namespace
}  // namespace quibbo
