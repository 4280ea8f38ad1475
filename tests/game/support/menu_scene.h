#pragma once
// The real menu scenes in a test engine: the systems the app installs (store in a fresh
// folder, interface, tweens, silent audio), every scene registered, a device that records
// what it was asked, and the process-wide values of the menus back at their start.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs.h"
#include "game/support/saved_store.h"
#include "support/test_engine.h"

namespace quibbo::test {

struct DeviceLog {
    std::vector<std::string> urls;
    std::vector<int> vibrations;
};

class RecordingDevice : public qb::Device {
  public:
    explicit RecordingDevice(std::shared_ptr<DeviceLog> log) : log_(std::move(log)) {}
    void openURL(const std::string& url) override { log_->urls.push_back(url); }
    void vibrate(int milliseconds) override { log_->vibrations.push_back(milliseconds); }
    std::string platformName() const override { return "Test"; }

  private:
    std::shared_ptr<DeviceLog> log_;
};

class MenuScene : public ::testing::Test {
  protected:
    MenuScene();

    // Builds the scene and runs its first frame.
    void open(const char* scene);
    // Taps the element through the real touch routing; the click lands two frames later.
    void press(const std::string& name);
    // One finger from `from` by `by` in `moves` frames, lifted only when `lift`.
    void drag(glm::vec2 from, glm::vec2 by, int moves = 6, bool lift = true);
    void tap(glm::vec2 at = {270.f, 555.f});

    qb::GameObject& object(const std::string& name);
    template <class T>
    T& component(const std::string& name) {
        T* c = object(name).getComponent<T>();
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    std::string text(const std::string& name);
    qb::Prefs& prefs();
    const std::string& scene() { return engine.activeSceneName(); }

    SavedStore store;
    qb::test::TestEngine engine;
    std::shared_ptr<DeviceLog> device = std::make_shared<DeviceLog>();
};

}  // namespace quibbo::test
