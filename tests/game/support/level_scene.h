#pragma once
// A small level scene for tests, built the way a level scene is: the manager (with its
// ChooseLevelHandler) on the object tagged "GameManager", the HUD on "Levels_Canvas", ten
// inactive level objects under a LevelManager with the hero inside the one being played,
// a camera with its follower, the cake, the effect templates and the sound objects.
// Engine: the app's systems in frame order, frames of 1/60 s, a store in a fresh folder,
// silent audio.

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game/level/game_manager.h"
#include "game/level/quibbo.h"
#include "game/level/score_level_ui_manager.h"
#include "game/support/saved_store.h"
#include "support/test_engine.h"

namespace quibbo::test {

// Eight thousand samples of silence under `name`.
qb::AudioClipPtr testClip(std::string name);

// The engine and systems every level test needs.
class LevelEngine : public ::testing::Test {
  protected:
    LevelEngine();

    qb::GameObject& object(qb::Scene& scene, std::string name, qb::GameObject* parent = nullptr,
                           std::string tag = "Untagged");
    qb::AudioSource& sound(qb::Scene& scene, std::string name);
    // A 1 x 1 x 1 box with a kinematic body, seen by the physics world.
    qb::GameObject& solidCube(qb::Scene& scene, std::string name, glm::vec3 position,
                              qb::GameObject* parent = nullptr, std::string tag = "Untagged");
    qb::GameObject& trigger(qb::Scene& scene, std::string name, std::string tag, glm::vec3 position,
                            glm::vec3 size = glm::vec3(0.4f));

    SavedStore saved;  // before the engine, whose store writes into it
    qb::test::TestEngine engine;
    qb::Prefs& store;
    qb::LogCapture log;
};

// A whole level scene. Components are found again after each (re)load.
class LevelScene : public LevelEngine {
  protected:
    static constexpr int kHudStars = 3;

    // Loads the scene of `level` as the first scene; `extra` adds to it.
    void openLevel(int level, std::function<void(qb::Scene&)> extra = {});
    // Opens the level and plays until the manager has had its second look for the hero.
    void loadLevel(int level, std::function<void(qb::Scene&)> extra = {});

    GameManager& manager() { return *GameManager::Instance; }
    ScoreLevelUIManager& hud() { return *ScoreLevelUIManager::instance; }
    qb::GameObject& named(std::string_view name);
    bool shown(std::string_view name) { return named(name).activeInHierarchy(); }
    qb::GameObject& hero() { return named("Quibbo"); }
    Quibbo& quibbo() { return *hero().getComponent<Quibbo>(); }
    int copiesOf(std::string_view name);

  private:
    void build(qb::Scene& s);

    std::function<void(qb::Scene&)> extra_;
};

}  // namespace quibbo::test
