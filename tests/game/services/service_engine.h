#pragma once
// A test engine with the services the game's side of analytics and notifications talks to: an
// in-memory store, a device whose platform name a test chooses, and the analytics service over
// its in-memory backend.

#include <memory>
#include <string>

#include "engine/analytics/analytics.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs_system.h"
#include "support/test_engine.h"

namespace quibbo::test {

class NamedPlatform : public qb::Device {
  public:
    explicit NamedPlatform(std::string name) : name_(std::move(name)) {}
    void openURL(const std::string&) override {}
    void vibrate(int) override {}
    std::string platformName() const override { return name_; }

  private:
    std::string name_;
};

struct ServiceEngine {
    explicit ServiceEngine(const std::string& platform = "Linux") {
        engine.addSystem(std::make_unique<qb::PrefsSystem>(qb::Prefs::inMemory()));
        engine.addSystem(
            std::make_unique<qb::DeviceSystem>(engine, std::make_unique<NamedPlatform>(platform)));
        engine.addSystem(std::make_unique<qb::AnalyticsSystem>());
    }
    qb::AnalyticsSystem& analytics() { return *engine.findSystem<qb::AnalyticsSystem>(); }
    qb::MemoryAnalytics& sent() { return static_cast<qb::MemoryAnalytics&>(analytics().backend()); }

    qb::test::TestEngine engine;
};

}  // namespace quibbo::test
