#pragma once
// Level tests' fixtures. LevelEngine: the app's systems in frame order, frames of 1/60 s, a
// store in a fresh folder, silent audio, and helpers for tests that build a few objects of
// their own. LevelScene: the same engine with the game's own level scenes, as registerScenes
// builds them from the shipped level files or from a file the test writes, opened straight
// as the first scene (LevelSceneTest, in level_scene_fixture.h, goes the player's way there:
// from the splash through the level loader).

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "game/level/game_manager.h"
#include "game/level/quibbo.h"
#include "game/level/score_level_ui_manager.h"
#include "game/support/saved_store.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace quibbo::test {

// Every scene of the game, with an empty "Start" in place of the menus: those are another
// suite's business, and home only has to arrive somewhere.
void registerLevelTestScenes(qb::Engine& engine);

// The engine and systems every level test needs.
class LevelEngine : public ::testing::Test {
  protected:
    LevelEngine();

    qb::GameObject& object(qb::Scene& scene, std::string name, qb::GameObject* parent = nullptr,
                           std::string tag = "Untagged");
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

// A level scene of the game. Components are found again after each (re)load.
class LevelScene : public LevelEngine {
  protected:
    // Changes a freshly built level scene before its first frame, once its own objects are
    // awake; objects it adds wake when it returns.
    using Adjust = std::function<void(qb::Scene&)>;

    LevelScene();

    // From now on the level scenes read their files from a folder of this test's, where
    // `text` is the file of `sceneName` (the other scenes' files are missing there).
    void writeLevelFile(std::string_view sceneName, const std::string& text);

    // Sets GameManager::levelToPlay and loads the level's scene as the first scene; `adjust`
    // runs on every load of that scene.
    void openLevel(int level, Adjust adjust = {});
    // Opens the level and plays until the manager has had its second look for the hero.
    void loadLevel(int level, Adjust adjust = {});

    GameManager& manager() { return *GameManager::Instance; }
    ScoreLevelUIManager& hud() { return *ScoreLevelUIManager::instance; }
    // The first object of that name in the scene, active or not.
    qb::GameObject& named(std::string_view name);
    bool shown(std::string_view name) { return named(name).activeInHierarchy(); }
    // The element's text (or its first active text below), "?" when it has none.
    std::string text(std::string_view name);
    // "Level<N>", the object of the level being played: N is its number in the game, or for
    // a number past the last scene the one that scene shows in its place.
    static std::string levelObjectName();
    // The hero inside that object, active or not.
    qb::GameObject& hero();
    Quibbo& quibbo() { return *hero().getComponent<Quibbo>(); }
    qb::Camera& camera();  // the level's main camera
    int copiesOf(std::string_view name);

  private:
    qb::test::TempFolder levelFolder_{"quibbo-levels"};
    Adjust adjust_;
};

}  // namespace quibbo::test
