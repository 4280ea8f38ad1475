/*
 * Builds engines for level tests and opens a level's scene directly. The base fixture installs the
 * app's systems over a saved store while its members are being constructed, and adds helpers for
 * hand-made objects. The level fixture registers the scenes and one load listener, which hands
 * each matching scene to the test's adjust function. Opening a level therefore sets the static
 * level number and the function first and loads last. Lookups go by name into the active scene on
 * each call, so they stay right after a reload.
 */
#include "game/support/level_scene.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <utility>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/prefs_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/ui/ui_script.h"
#include "engine_setup.h"  // app
#include "game/content/level_file_loader.h"
#include "game/level/level_numbers.h"
#include "game/scenes/level_scene.h"
#include "game/scenes/scenes.h"

namespace quibbo::test {

void registerLevelTestScenes(qb::Engine& engine) {
    registerScenes(engine);
    engine.registerScene("Start", [](qb::Scene&) {});
}

// `store` is a reference and has to be bound here, but the store exists only once the systems are
// installed, so the lambda does both. It relies on `saved` and `engine` being declared, and so
// constructed, before `store`.
LevelEngine::LevelEngine()
    : store([this]() -> qb::Prefs& {
          qb::app::installGameSystems(engine, saved.open(), qb::AudioOutput::Silent);
          return engine.findSystem<qb::PrefsSystem>()->store();
      }()) {}

qb::GameObject& LevelEngine::object(qb::Scene& scene, std::string name, qb::GameObject* parent,
                                    std::string tag) {
    qb::GameObject& o =
        scene.createObject(std::move(name), parent ? &parent->transform() : nullptr);
    o.setTag(std::move(tag));
    return o;
}

qb::GameObject& LevelEngine::solidCube(qb::Scene& scene, std::string name, glm::vec3 position,
                                       qb::GameObject* parent, std::string tag) {
    qb::GameObject& o = object(scene, std::move(name), parent, std::move(tag));
    o.transform().setPosition(position);
    o.addComponent<qb::MeshRenderer>().mesh =
        std::make_shared<const qb::Mesh>(qb::boxMesh(glm::vec3(1.f)));
    o.addComponent<qb::BoxCollider>();
    // Kinematic, so gravity and contacts leave the cube where the test put it.
    o.addComponent<qb::Rigidbody>().isKinematic = true;
    return o;
}

qb::GameObject& LevelEngine::trigger(qb::Scene& scene, std::string name, std::string tag,
                                     glm::vec3 position, glm::vec3 size) {
    qb::GameObject& o = object(scene, std::move(name), nullptr, std::move(tag));
    o.transform().setPosition(position);
    auto& box = o.addComponent<qb::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    return o;
}

LevelScene::LevelScene() {
    registerLevelTestScenes(engine);
    engine.addSceneLoadedListener([this](qb::Scene& s) {
        // The wanted name is worked out at each load from the current level number, so scenes such
        // as "Start" are passed over and a level the game has moved on to is still adjusted.
        if (!adjust_ || s.name() != levelSceneName(GameManager::levelToPlay)) return;
        // What it adds wakes once it is set up, as the scene's own objects did.
        engine.beginDeferAwake();
        adjust_(s);
        engine.endDeferAwake();
    });
}

void LevelScene::writeLevelFile(std::string_view sceneName, const std::string& text) {
    const std::filesystem::path file = levelFilePath(levelFolder_.path(), sceneName);
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the scenes are registered.
    std::ofstream(file) << text;
    // Registers the level scenes anew over the test's folder. This affects loads from now on, so
    // write the file before opening the level.
    registerLevelScenes(engine, levelFolder_.path());
}

void LevelScene::openLevel(int level, Adjust adjust) {
    GameManager::levelToPlay = level;
    // Must be set before the load, whose listener reads it. The default empty function also clears
    // one left by an earlier call.
    adjust_ = std::move(adjust);
    engine.loadFirstScene(levelSceneName(level));
}

void LevelScene::loadLevel(int level, Adjust adjust) {
    openLevel(level, std::move(adjust));
    // 36 frames of 1/60 s.
    engine.run(0.6);
}

qb::GameObject& LevelScene::named(std::string_view name) {
    qb::GameObject* o = engine.activeScene().findByName(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
}

std::string LevelScene::text(std::string_view name) {
    return qb::textOf(engine, name).value_or("?");
}

std::string LevelScene::levelObjectName() {
    constexpr int kLastScene = 4;  // "Levels41-50" also holds every level past 50
    // Subtracting one keeps level 10 with levels 1 to 9: 9 / 10 is 0. Level 37 gives scene 3 and a
    // name from 30 up; level 64 would give 6, is held at 4, and gets a name from 40 up.
    const int scene = std::clamp((GameManager::levelToPlay - 1) / 10, 0, kLastScene);
    return "Level" + std::to_string(scene * 10 + levelInScene(GameManager::levelToPlay));
}

qb::GameObject& LevelScene::hero() {
    qb::Transform* found = named(levelObjectName()).transform().find("Quibbo");
    EXPECT_NE(found, nullptr) << "no hero in " << levelObjectName();
    return found->gameObject();
}

qb::Camera& LevelScene::camera() {
    qb::Camera* main = qb::Camera::main();
    EXPECT_NE(main, nullptr) << "no main camera";
    return *main;
}

int LevelScene::copiesOf(std::string_view name) {
    int n = 0;
    // Each comparison adds 1 or 0. Objects kept in the persistent scene are not counted.
    for (const auto& o : engine.activeScene().objects()) n += o->name() == name;
    return n;
}

}  // namespace quibbo::test
