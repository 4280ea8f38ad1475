// The new player's journey of scripts/journey.txt, played in-process the way the app's
// --script mode plays it: the app's systems, every scene, frames of 1/60 s.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine_setup.h"
#include "game/scenes/menu_scenes.h"
#include "game/scenes/scenes.h"
#include "script.h"
#include "support/temp_folder.h"
#include "ui_commands.h"

namespace quibbo::test {
namespace {

// Loads the script, sets up an engine with the app's systems and all registered scenes, then lets
// the script act before each frame until it passes, fails or runs out of frames.
TEST(Journey, ANewPlayerGoesFromTheSplashThroughTheTutorialIntoLevelOne) {
    const std::filesystem::path script =
        std::filesystem::path(__FILE__).parent_path() / "scripts" / "journey.txt";
    // Declared outside the inner block, so the engine, whose data lives in this folder, is
    // destroyed before the folder object is.
    const qb::test::TempFolder data("quibbo-journey");
    {
        std::string error;
        std::unique_ptr<qb::app::ScriptRunner> runner = qb::app::ScriptRunner::load(script, error);
        ASSERT_TRUE(runner) << error;
        qb::Engine engine;
        qb::app::installSystems(engine, data.path(), false);
        qb::app::addUiCommands(*runner);
        registerScenes(engine);
        registerMenuScenes(engine);
        engine.loadFirstScene(kFirstScene);

        // 7200 frames are 120 s of game time. A script that gets stuck leaves the loop with the
        // status still Running, which fails the check below instead of hanging.
        constexpr int kFrameLimit = 60 * 120;
        qb::app::ScriptRunner::Status status = qb::app::ScriptRunner::Status::Running;
        for (int frame = 0; frame < kFrameLimit; ++frame) {
            // The script goes first, so what it does takes effect in the frame that follows.
            status = runner->beforeFrame(engine);
            if (status != qb::app::ScriptRunner::Status::Running) break;
            engine.frame(1.f / 60.f);
        }
        EXPECT_EQ(status, qb::app::ScriptRunner::Status::Passed) << runner->failure();
        engine.applicationQuit();
    }
}

}  // namespace
}  // namespace quibbo::test
