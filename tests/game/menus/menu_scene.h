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
#include "engine/prefs/prefs_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_script.h"
#include "engine_setup.h"  // app
#include "game/audio/sounds_manager.h"
#include "game/level/game_manager.h"
#include "game/menus/splash.h"
#include "game/progress/saved_store.h"  // tests/game/progress
#include "game/scenes/menu_scenes.h"
#include "game/scenes/scenes.h"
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
    MenuScene() {
        qb::app::installGameSystems(engine, store.open(), qb::AudioOutput::Silent);
        registerScenes(engine);
        registerMenuScenes(engine);
        qb::device().install(std::make_unique<RecordingDevice>(device));
        Splash::playOneTime = true;
        GameManager::levelToPlay = 1;
        SoundsManager::FXsVolume = 0.75f;
        SoundsManager::musicVolume = 0.75f;
    }

    // Builds the scene and runs its first frame.
    void open(const char* scene) {
        engine.loadFirstScene(scene);
        engine.step(1);
    }
    // Taps the element through the real touch routing; the click lands two frames later.
    void press(const std::string& name) {
        ASSERT_EQ(qb::pressElement(engine, name), "") << name;
        engine.step(3);
    }
    // One finger from `from` by `by` in `moves` frames, lifted only when `lift`.
    void drag(glm::vec2 from, glm::vec2 by, int moves = 6, bool lift = true) {
        engine.input().touchDown(0, from);
        engine.step(1);
        for (int i = 1; i <= moves; ++i) {
            engine.input().touchMove(0, from + by * (float(i) / moves));
            engine.step(1);
        }
        if (lift) {
            engine.input().touchUp(0, from + by);
            engine.step(1);
        }
    }
    void tap(glm::vec2 at = {270.f, 555.f}) {
        engine.input().touchDown(0, at);
        engine.step(1);
        engine.input().touchUp(0, at);
        engine.step(1);
    }

    qb::GameObject& object(const std::string& name) {
        qb::GameObject* o = engine.activeScene().findByName(name);
        if (!o) o = engine.persistentScene().findByName(name);
        EXPECT_NE(o, nullptr) << "no object " << name;
        return *o;
    }
    template <class T>
    T& component(const std::string& name) {
        T* c = object(name).getComponent<T>();
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    std::string text(const std::string& name) { return qb::textOf(engine, name).value_or("?"); }
    qb::Prefs& prefs() { return qb::prefs(); }
    const std::string& scene() { return engine.activeSceneName(); }

    SavedStore store;
    qb::test::TestEngine engine;
    std::shared_ptr<DeviceLog> device = std::make_shared<DeviceLog>();
};

}  // namespace quibbo::test
