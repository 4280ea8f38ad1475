#pragma once
// The real level scenes, as the game registers them, in an engine with every system a level
// needs (physics, interface, tweens, animation, silent audio, an in-memory store), driven by
// frames of 1/60 s and input fed to qb::Input the way the platform feeds it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs_system.h"
#include "engine/ui/ui_script.h"
#include "engine/ui/ui_system.h"
#include "engine_setup.h"  // app
#include "game/content/level_file_loader.h"
#include "game/content/moves.h"
#include "game/level/game_manager.h"
#include "game/level/level_numbers.h"
#include "game/level/quibbo.h"
#include "game/level/score_level_ui_manager.h"
#include "game/progress/saved_state.h"
#include "game/scenes/scenes.h"
#include "game/scenes/start_level.h"
#include "support/test_engine.h"

namespace quibbo::test {

class LevelSceneTest : public ::testing::Test {
  public:
    // The shipped layout of level n.
    static LevelLayout layoutOf(int n) {
        const LevelFileResult file =
            loadLevelFile(levelFilePath(contentDataDir(), levelSceneName(n)));
        EXPECT_TRUE(file.ok()) << file.error;
        const LevelLayout* level = file.file.find(n);
        EXPECT_NE(level, nullptr) << "no level " << n;
        return level ? *level : LevelLayout{};
    }

  protected:
    static constexpr float kSwipePixels = 80.f;

    LevelSceneTest() {
        qb::app::installGameSystems(engine, qb::Prefs::inMemory(), qb::AudioOutput::Silent);
        registerScenes(engine);
        // The menus are another scene's business; home only has to arrive somewhere.
        engine.registerScene("Start", [](qb::Scene&) {});
        engine.loadFirstScene(kFirstScene);
        engine.addSceneLoadedListener([this](qb::Scene&) { ++scenesLoaded_; });
    }

    qb::Prefs& store() { return qb::prefs(); }

    // Loads level n through the level loader and plays until its scene has settled.
    void playLevel(int n) {
        startLevel(engine, n);
        waitForNextScene(levelSceneName(n));
        engine.run(0.6);  // the manager's second look for the hero
    }

    // Runs frames until the next scene load has happened (real time passes while the game
    // stands still, so this also waits through a lose panel), then checks its name.
    void waitForNextScene(const std::string& name, double maxSeconds = 5.0) {
        const int before = scenesLoaded_;
        for (double t = 0; t < maxSeconds && scenesLoaded_ == before; t += engine.frameSeconds())
            engine.step();
        ASSERT_GT(scenesLoaded_, before) << "no scene was loaded";
        ASSERT_EQ(engine.activeSceneName(), name);
        engine.step();  // its first frame
    }

    qb::GameObject* find(std::string_view name) const { return engine.find(name); }
    bool active(std::string_view name) const { return engine.find(name) != nullptr; }
    qb::GameObject* heroObject() const { return engine.findWithTag("Player"); }
    Quibbo* hero() const {
        qb::GameObject* o = heroObject();
        return o ? o->getComponent<Quibbo>() : nullptr;
    }
    GridCell heroCell() const {
        const glm::vec3 p = heroObject()->transform().position();
        return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.z))};
    }

    // One swipe from the screen's centre, as a finger makes it: down, a move, up, a frame each.
    void beginSwipe(Move move) {
        const glm::vec2 centre = engine.findSystem<qb::UiSystem>()->screenSize() * 0.5f;
        const glm::vec2 direction = move == Move::Up      ? glm::vec2(0, 1)
                                    : move == Move::Down  ? glm::vec2(0, -1)
                                    : move == Move::Right ? glm::vec2(1, 0)
                                                          : glm::vec2(-1, 0);
        input().touchDown(0, centre);
        engine.step();
        input().touchMove(0, centre + direction * kSwipePixels);
        engine.step();
        input().touchUp(0, centre + direction * kSwipePixels);
        engine.step();
    }
    // A swipe, then frames until the roll is over and its contacts have been seen.
    void swipe(Move move) {
        beginSwipe(move);
        for (int i = 0; i < 120 && hero() && hero()->rolling; ++i) engine.step();
        engine.step(3);
    }
    void play(const std::vector<Move>& moves) {
        for (Move m : moves) swipe(m);
    }

    // Taps a button through the interface's touch routing.
    void press(std::string_view name) {
        const std::string error = qb::pressElement(engine, name);
        ASSERT_EQ(error, "");
        engine.step(3);
    }

    qb::Input& input() { return engine.input(); }

    qb::test::TestEngine engine;
    qb::LogCapture log;

  private:
    int scenesLoaded_ = 0;
};

}  // namespace quibbo::test
