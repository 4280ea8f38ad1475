// A designer's level file played in the real level scene, and played again when it changes.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "engine_setup.h"
#include "game/scenes/scenes.h"
#include "level_file_play.h"
#include "support/temp_folder.h"
#include "support/test_engine.h"

namespace qb::app {
namespace {

// Builds a table of 11 rows of 11 cells, where three moves up take H past two stars to C. A test
// swaps the hero's row to spoil the level.
std::string levelFile(const std::string& title, const std::string& heroRow = "....=H=....") {
    return "scene: Levels1-10\nlevel: 4\ntitle: " + title +
           "\ntable:\n...........\n...........\n...........\n....=C=....\n....=*=....\n"
           "....=*=....\n" +
           heroRow + "\n...........\n...........\n...........\n...........\nsolution: up up up\n";
}

struct LevelFilePlayTest : ::testing::Test {
    test::TempFolder folder{"quibbo-level-file"};
    std::filesystem::path file = folder / "mine.level";
    test::TestEngine engine;
    LevelFilePlay* play = nullptr;

    LevelFilePlayTest() {
        installGameSystems(engine, Prefs::inMemory(), AudioOutput::Silent);
        quibbo::registerScenes(engine);
    }
    // Written with a later time than the last, as an editor's save is.
    void save(const std::string& text) {
        // The unnamed stream is closed at the end of this statement, so the text is on file before
        // its time is set; a later write would replace that time.
        std::ofstream(file) << text;
        // Shared by all saves and moved on two seconds each time, so two quick saves never carry
        // the same time.
        static auto stamp = std::filesystem::file_time_type::clock::now();
        stamp += std::chrono::seconds(2);
        std::filesystem::last_write_time(file, stamp);
    }
    std::string title() {
        GameObject* t = engine.find("LevelTitle");
        return t ? t->getComponent<Text>()->text : "(none)";
    }
};

TEST_F(LevelFilePlayTest, AChangeThatParsesRestartsTheLevelAndABrokenOneKeepsTheOld) {
    save(levelFile("Mine"));
    std::string error;
    auto started = LevelFilePlay::start(engine, file, std::nullopt, error);
    // The system is moved into the engine next, so a failed start must end the test here.
    ASSERT_TRUE(started) << error;
    play = &engine.addSystem(std::move(started));
    engine.run(2.0);
    ASSERT_EQ(engine.activeSceneName(), "Levels1-10");
    EXPECT_EQ(title(), "Level 4: Mine");

    LogCapture log;
    save(levelFile("Mine, again"));
    engine.run(1.0);
    EXPECT_EQ(log.count("mine.level changed: level 4 restarted"), 1);
    EXPECT_EQ(play->note(), "mine.level changed: level 4 restarted");
    EXPECT_EQ(title(), "Level 4: Mine, again");

    // Still 11 cells wide: the second H is the fault, not the row's length.
    save(levelFile("Broken", "....=HH=..."));
    engine.run(1.0);
    EXPECT_TRUE(log.contains("mine.level:")) << "the error names the file and line";
    // Finding the path at position 0 means that the note begins with it.
    EXPECT_EQ(play->note().rfind(file.string() + ":", 0), 0u) << play->note();
    EXPECT_EQ(title(), "Level 4: Mine, again") << "the level played on";
    // Loading the scene anew shows that the stored levels were kept too, not just the table
    // already in play.
    engine.loadScene("Levels1-10");
    engine.run(0.5);
    EXPECT_EQ(title(), "Level 4: Mine, again") << "the old levels are kept";
    engine.run(5.0);
    EXPECT_NE(play->note(), "") << "an error stays on the screen until the file is good";

    save(levelFile("Fixed"));
    engine.run(1.0);
    EXPECT_EQ(title(), "Level 4: Fixed");
    // The same five seconds that left the error standing above.
    engine.run(5.0);
    EXPECT_EQ(play->note(), "") << "the note of a good reload goes after a few seconds";
}

}  // namespace
}  // namespace qb::app
