/*
 * Plays the shipped levels as a player would, from the first scene through the level loader. The
 * constructor installs the systems, registers the scenes and starts counting scene loads; entering
 * a level waits on that count and then lets the scene settle. Moves become touches fed frame by
 * frame, and the hero is looked up anew each time, since it may be gone or replaced after a
 * reload.
 */
#include "game/support/level_scene_fixture.h"

#include <cmath>

#include "engine/prefs/prefs_system.h"
#include "engine/ui/ui_script.h"
#include "engine/ui/ui_system.h"
#include "engine_setup.h"  // app
#include "game/content/level_file_loader.h"
#include "game/level/level_numbers.h"
#include "game/scenes/scenes.h"
#include "game/scenes/start_level.h"
#include "game/support/level_scene.h"

namespace quibbo::test {

// Reads the level file on its own, without an engine. A missing level is reported and gives an
// empty layout, so the caller can carry on.
LevelLayout LevelSceneTest::layoutOf(int n) {
    const LevelFileResult file = loadLevelFile(levelFilePath(contentDataDir(), levelSceneName(n)));
    EXPECT_TRUE(file.ok()) << file.error;
    const LevelLayout* level = file.file.find(n);
    EXPECT_NE(level, nullptr) << "no level " << n;
    return level ? *level : LevelLayout{};
}

LevelSceneTest::LevelSceneTest() {
    qb::app::installGameSystems(engine, qb::Prefs::inMemory(), qb::AudioOutput::Silent);
    registerLevelTestScenes(engine);
    engine.loadFirstScene(kFirstScene);
    engine.addSceneLoadedListener([this](qb::Scene&) { ++scenesLoaded_; });
}

qb::Prefs& LevelSceneTest::store() {
    return qb::prefs();
}

void LevelSceneTest::playLevel(int n) {
    startLevel(engine, n);
    waitForNextScene(levelSceneName(n));
    engine.run(0.6);  // the manager's second look for the hero
}

void LevelSceneTest::waitForNextScene(const std::string& name, double maxSeconds) {
    // Counting loads, not comparing names, lets a reload of the same level be noticed. Call this
    // before the load happens: one already finished is not counted, and the wait would go on for
    // another. The default 5 s is about 300 frames.
    const int before = scenesLoaded_;
    for (double t = 0; t < maxSeconds && scenesLoaded_ == before; t += engine.frameSeconds())
        engine.step();
    ASSERT_GT(scenesLoaded_, before) << "no scene was loaded";
    ASSERT_EQ(engine.activeSceneName(), name);
    engine.step();  // its first frame
}

Quibbo* LevelSceneTest::hero() const {
    qb::GameObject* o = heroObject();
    return o ? o->getComponent<Quibbo>() : nullptr;
}

GridCell LevelSceneTest::heroCell() const {
    const glm::vec3 p = heroObject()->transform().position();
    // Rounds to the nearest cell, since a position may be slightly off after a roll: x 2.98 and z
    // -1.02 give {3, -1}. Truncating would give {2, -1}. Height plays no part.
    return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.z))};
}

void LevelSceneTest::beginSwipe(Move move) {
    const glm::vec2 centre = engine.findSystem<qb::UiSystem>()->screenSize() * 0.5f;
    const glm::vec2 direction = move == Move::Up      ? glm::vec2(0, 1)
                                : move == Move::Down  ? glm::vec2(0, -1)
                                : move == Move::Right ? glm::vec2(1, 0)
                                                      : glm::vec2(-1, 0);
    input().touchDown(0, centre);
    engine.step();
    input().touchMove(0, centre + direction * kSwipePixels);
    engine.step();
    // Lifted where the move ended, so the release adds no distance to the swipe.
    input().touchUp(0, centre + direction * kSwipePixels);
    engine.step();
}

void LevelSceneTest::swipe(Move move) {
    beginSwipe(move);
    // Stops after 120 frames, or 2 s, if a roll doesn't end. The hero is fetched on each pass
    // because it can disappear in mid-roll, and a swipe that started no roll falls straight
    // through.
    for (int i = 0; i < 120 && hero() && hero()->rolling; ++i) engine.step();
    engine.step(3);
}

void LevelSceneTest::play(const std::vector<Move>& moves) {
    for (Move m : moves) swipe(m);
}

void LevelSceneTest::press(std::string_view name) {
    // An empty string means the press was made; otherwise the text says why not and shows up in
    // the failure.
    const std::string error = qb::pressElement(engine, name);
    ASSERT_EQ(error, "");
    engine.step(3);
}

}  // namespace quibbo::test
