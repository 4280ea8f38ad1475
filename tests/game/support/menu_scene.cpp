/*
 * Drives the menus from a test by feeding touches to the engine's input and running frames between
 * them, so a finger's down, moves and up arrive in separate frames. The constructor prepares the
 * engine and the shared values, and open then puts a scene in place for the touches and lookups
 * that follow.
 */
#include "game/support/menu_scene.h"

#include "engine/prefs/prefs_system.h"
#include "engine/ui/ui_script.h"
#include "engine_setup.h"  // app
#include "game/level/game_manager.h"
#include "game/menus/game_links.h"
#include "game/menus/splash.h"
#include "game/scenes/menu_scenes.h"
#include "game/scenes/scenes.h"
#include "game/sound_settings/sounds_manager.h"

namespace quibbo::test {

MenuScene::MenuScene() {
    qb::app::installGameSystems(engine, store.open(), qb::AudioOutput::Silent);
    registerScenes(engine);
    registerMenuScenes(engine);
    qb::device().install(std::make_unique<RecordingDevice>(device));
    // Statics outlive the fixture, so without these resets a test would start from what the
    // previous one left.
    Splash::playOneTime = true;
    GameManager::levelToPlay = 1;
    setGameLinks({});
    SoundsManager::FXsVolume = 0.75f;
    SoundsManager::musicVolume = 0.75f;
}

void MenuScene::open(const char* scene) {
    engine.loadFirstScene(scene);
    engine.step(1);
}

void MenuScene::press(const std::string& name) {
    ASSERT_EQ(qb::pressElement(engine, name), "") << name;
    engine.step(3);
}

void MenuScene::drag(glm::vec2 from, glm::vec2 by, int moves, bool lift) {
    engine.input().touchDown(0, from);
    engine.step(1);
    for (int i = 1; i <= moves; ++i) {
        // Measured from the start, not from the last move, so rounding doesn't add up: 60 pixels
        // in 6 moves gives 10, 20 and so on to 60.
        engine.input().touchMove(0, from + by * (float(i) / moves));
        engine.step(1);
    }
    if (lift) {
        engine.input().touchUp(0, from + by);
        engine.step(1);
    }
}

void MenuScene::tap(glm::vec2 at) {
    engine.input().touchDown(0, at);
    engine.step(1);
    engine.input().touchUp(0, at);
    engine.step(1);
}

qb::GameObject& MenuScene::object(const std::string& name) {
    qb::GameObject* o = engine.activeScene().findByName(name);
    // The active scene wins when both hold the name.
    if (!o) o = engine.persistentScene().findByName(name);
    EXPECT_NE(o, nullptr) << "no object " << name;
    return *o;
}

std::string MenuScene::text(const std::string& name) {
    return qb::textOf(engine, name).value_or("?");
}

qb::Prefs& MenuScene::prefs() {
    return qb::prefs();
}

}  // namespace quibbo::test
