// What a level scene holds for the components that find things by name and tag, how it
// frames each level, and what it does with a level file it cannot use.
#include <fstream>

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/content/level_file_loader.h"
#include "game/level/cake.h"
#include "game/level/camera_follwer.h"
#include "game/level/enemy.h"
#include "game/level/game_manager.h"
#include "game/level/level_manager.h"
#include "game/level/score_level_ui_manager.h"
#include "game/level/star.h"
#include "game/menus/choose_level_handler.h"
#include "game/scenes/level_scene.h"
#include "game/scenes/start_level.h"
#include "game/support/level_scene_fixture.h"
#include "support/temp_folder.h"

namespace quibbo::test {
namespace {

// Every object of the scene with this tag, active or not.
std::vector<qb::GameObject*> tagged(const qb::Scene& scene, std::string_view tag) {
    // Reads the scene's own object list and hands out borrowed pointers: the scene keeps
    // ownership, so the result must not be kept across a scene load.
    std::vector<qb::GameObject*> found;
    for (const auto& o : scene.objects())
        if (o->compareTag(tag)) found.push_back(o.get());
    return found;
}

TEST_F(LevelSceneTest, HoldsWhatTheLevelComponentsLookFor) {
    // Level 3 is the third of the ten levels its scene holds, which is why index 2 is the played
    // one in the checks below.
    playLevel(3);
    for (const char* name :
         {"Levels_Canvas", "GameManager", "floor", "PowerupGlow", "StarExplosion"})
        EXPECT_TRUE(active(name)) << name;
    for (const char* name :
         {"QuibblyMove-FX", "Death-FX", "Damage-FX", "DeathSound", "Stars-FX", "FinishLevel-FX"}) {
        // The two ASSERTs stop the test before the next line would dereference a null object or
        // audio source.
        qb::GameObject* o = find(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_NE(o->getComponent<qb::AudioSource>(), nullptr) << name;
        EXPECT_NE(o->getComponent<qb::AudioSource>()->clip, nullptr) << name;
    }
    EXPECT_NE(find("Levels_Canvas")->getComponent<ScoreLevelUIManager>(), nullptr);
    EXPECT_NE(find("floor")->getComponent<Enemy>(), nullptr);

    qb::GameObject* managerObject = engine.findWithTag("GameManager");
    ASSERT_NE(managerObject, nullptr);
    EXPECT_NE(managerObject->getComponent<GameManager>(), nullptr);
    ASSERT_NE(managerObject->getComponent<ChooseLevelHandler>(), nullptr);
    EXPECT_TRUE(managerObject->getComponent<ChooseLevelHandler>()->Enabled);
    const auto& levels = managerObject->getComponent<LevelManager>()->_levels;
    // The size must hold before going on, since the loop reads up to index 9 and later lines use
    // levels[2].
    ASSERT_EQ(levels.size(), 10u);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(levels[k]->name(), "Level" + std::to_string(k + 1));
        // All ten levels sit in the scene at once and just the played one is switched on: for
        // level 3, k == 2 is "Level3" and active, the other nine are inactive.
        EXPECT_EQ(levels[k]->activeSelf(), k == 2);
    }

    // The played level's own pieces, and the camera that frames it.
    ASSERT_NE(heroObject(), nullptr);
    EXPECT_TRUE(heroObject()->transform().isChildOf(levels[2]->transform()));
    // The parts have four unrelated types, so each pointer is cast to const void* to let one loop
    // check them all for null.
    for (const auto* part :
         {static_cast<const void*>(hero()),
          static_cast<const void*>(heroObject()->getComponent<qb::Rigidbody>()),
          static_cast<const void*>(heroObject()->getComponent<qb::BoxCollider>()),
          static_cast<const void*>(heroObject()->getComponentInChildren<qb::MeshRenderer>())})
        EXPECT_NE(part, nullptr);
    qb::Camera* camera = qb::Camera::main();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->compareTag("MainCamera"));
    EXPECT_TRUE(camera->transform().isChildOf(levels[2]->transform()));
    EXPECT_NE(camera->getComponent<CameraFollwer>(), nullptr);
    EXPECT_EQ(camera->getComponent<CameraFollwer>()->target, heroObject());
    // The manager found the level's camera in the same first frame, for a continue's zoom back.
    EXPECT_EQ(GameManager::Instance->mainCamera.get(), camera);
    // An exact comparison: the manager must hold the camera's very value, not one close to it.
    EXPECT_EQ(GameManager::Instance->fov, camera->fieldOfView);

    const LevelLayout layout = layoutOf(3);
    // The counts come from the level file, so they follow a redesigned level. No move has been
    // played yet, so no star has been taken from the scene.
    EXPECT_EQ(engine.findObjectsOfType<Star>().size(), layout.stars.size());
    EXPECT_EQ(engine.findGameObjectsWithTag("Quibbly Cake").size(), 1u);
    EXPECT_NE(engine.findWithTag("Quibbly Cake")->getComponent<Cake>(), nullptr);
    EXPECT_EQ(engine.findGameObjectsWithTag("Mixer").size(), layout.mixers.size());
    EXPECT_EQ(engine.findGameObjectsWithTag("Spatula").size(), layout.spatulas.size());
    for (qb::GameObject* mixer : tagged(engine.activeScene(), "Mixer"))
        EXPECT_NE(mixer->getComponent<Enemy>(), nullptr);
}

// Up on the screen is −x and right is +z, and the whole table lies between the HUD's top bar
// and the bottom of the screen, for every level.
TEST_F(LevelSceneTest, EveryLevelsTableFitsTheScreenBelowTheHud) {
    // The interface system belongs to the engine and outlasts each scene load, so one lookup
    // serves all fifty levels; the camera, bar and hero are looked up again after each load.
    const auto* ui = engine.findSystem<qb::UiSystem>();
    for (int n = 1; n <= 50; ++n) {
        playLevel(n);
        const qb::Camera* camera = qb::Camera::main();
        ASSERT_NE(camera, nullptr);
        const glm::vec2 screen = ui->screenSize();
        // Corner 0 lies on the quad's bottom edge and screen y grows upwards, so anything below
        // the bar has a smaller y than this.
        const float hudBottom =
            find("TopBar")->getComponent<qb::RectTransform>()->screenQuad().corners[0].y;
        const glm::vec3 hero = heroObject()->transform().position();
        const glm::vec3 at = ui->worldToScreen(*camera, hero);
        EXPECT_GT(ui->worldToScreen(*camera, hero + glm::vec3(-1, 0, 0)).y, at.y) << n;
        EXPECT_GT(ui->worldToScreen(*camera, hero + glm::vec3(0, 0, 1)).x, at.x) << n;
        // Cells are centred on whole coordinates, so the edges lie half a unit away: cell (2, -1)
        // is tested at x 1.5 and 2.5 with z -1.5 and -0.5. Testing centres alone would let half a
        // cell hang off the screen.
        for (const GridCell& c : layoutOf(n).table)
            for (float dx : {-0.5f, 0.5f})
                for (float dz : {-0.5f, 0.5f}) {
                    const glm::vec3 p = ui->worldToScreen(*camera, {c.x + dx, 0.f, c.z + dz});
                    // The z test is needed because x and y alone would not rule out a point behind
                    // the camera.
                    EXPECT_TRUE(p.x > 0 && p.x < screen.x && p.y > 0 && p.y < hudBottom && p.z > 0)
                        << "level " << n << ": cell (" << c.x << ", " << c.z << ") at (" << p.x
                        << ", " << p.y << ")";
                }
    }
}

// The lose panel leaves the level's bar up behind its dim: its coin badge sits below the bar
// and above the card's ribbon, on a phone and on a wide window alike.
TEST_F(LevelSceneTest, TheLosePanelsCoinBadgeCoversNeitherTheBarNorTheRibbon) {
    auto* ui = engine.findSystem<qb::UiSystem>();
    for (const glm::vec2 screen : {glm::vec2(540.f, 960.f), glm::vec2(1280.f, 720.f)}) {
        // Set before the level loads, so the scene is built and laid out at this size from its
        // first frame.
        ui->setScreenSize(screen);
        playLevel(1);
        ASSERT_TRUE(GameManager::Instance && GameManager::Instance->youLosePanel);
        // Switched on directly, so the layout can be checked without a death or the delay before
        // the panel shows.
        GameManager::Instance->youLosePanel->setActive(true);
        engine.step(30);
        // Looks the element up by name on each call, because the second screen size plays in a
        // freshly loaded scene. The name must exist, as the result is dereferenced unchecked.
        auto quad = [&](const char* name) {
            return find(name)->getComponent<qb::RectTransform>()->screenQuad();
        };
        // Corner 1 gives the top edge and corner 0 the bottom one. From the top down the order
        // must be bar, badge, ribbon; edges that just touch pass.
        const float badgeTop = quad("LoseWallet").corners[1].y;
        const float badgeBottom = quad("LoseWallet").corners[0].y;
        EXPECT_LE(badgeTop, quad("TopBar").corners[0].y) << screen.x;
        EXPECT_GE(badgeBottom, quad("LosePanelRibbon").corners[1].y) << screen.x;
    }
}

// Runs the level scenes on a temporary folder in place of the shipped levels. A test that wants a
// file there calls write() before loadAndPlay(), since the file is read during the load.
class BrokenLevelFile : public LevelSceneTest {
  protected:
    BrokenLevelFile() {
        std::filesystem::create_directories(dir_ / "levels");
        // The base constructor has already registered these scenes for the shipped content;
        // registering them again points them at the temporary folder.
        registerLevelScenes(engine, dir_);
    }
    void write(const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement.
        std::ofstream(levelFilePath(dir_, "Levels1-10")) << text;
    }
    // Counts the captured Error lines that contain the text as a plain substring; lines of other
    // levels don't count.
    int errorsNaming(const std::string& text) const {
        int n = 0;
        for (const auto& line : log.lines())
            if (line.level == qb::LogLevel::Error && line.message.find(text) != std::string::npos)
                ++n;
        return n;
    }
    // Loads the scene and plays a few seconds in it.
    void loadAndPlay() {
        startLevel(engine, 1);
        waitForNextScene("Levels1-10");
        // Two seconds of frames give an error that is logged again and again time to push the
        // count above one.
        engine.run(2.0);
    }
    qb::test::TempFolder folder_{"quibbo-levels"};
    // Must stay declared after folder_, because members are initialised in declaration order and
    // this one reads folder_.
    std::filesystem::path dir_ = folder_.path();
};

TEST_F(BrokenLevelFile, IsOneErrorLineWithItsLineAndTheSceneStillLoadsEmpty) {
    // The text breaks off after a single table row.
    write("scene: Levels1-10\nlevel: 1\ntitle: Broken\ntable:\n  ...........\n");
    const std::string file = levelFilePath(dir_, "Levels1-10").string();
    loadAndPlay();
    EXPECT_EQ(errorsNaming(file + ":"), 1);
    EXPECT_TRUE(log.contains(file + ":")) << "the line number follows the file name";
    EXPECT_EQ(engine.activeSceneName(), "Levels1-10");
    EXPECT_TRUE(active("Levels_Canvas"));
    // The level's object exists even though its file could not be used; what is missing is the
    // content, hence no hero below.
    EXPECT_TRUE(active("Level1"));
    EXPECT_EQ(heroObject(), nullptr);
}

TEST_F(BrokenLevelFile, AMissingFileIsOneErrorLineToo) {
    // Nothing is written first, so the levels folder exists but is empty.
    loadAndPlay();
    // Here the message follows the file name directly, with no line number between them, as no
    // line was ever read.
    EXPECT_EQ(
        errorsNaming(levelFilePath(dir_, "Levels1-10").string() + ": cannot read the level file"),
        1);
    EXPECT_TRUE(active("Levels_Canvas"));
}

}  // namespace
}  // namespace quibbo::test
