// A save that cannot be written is told to the player, in every scene, for as long as it lasts.
#include <filesystem>
#include <fstream>

#include "game/support/menu_scene.h"

namespace quibbo::test {
namespace {

using SaveTrouble = MenuScene;

TEST_F(SaveTrouble, ALineTellsThePlayerWhileTheSaveCannotBeWritten) {
    open("Start");
    EXPECT_FALSE(shown("SaveTroubleNotice"));
    // The data folder replaced by a file while the game runs: no save can reach it.
    std::filesystem::remove_all(store.folder());
    std::ofstream(store.folder()) << "a file where the data folder was";
    prefs().setInt("Coins", 77);
    EXPECT_FALSE(prefs().save());
    engine.step(1);
    ASSERT_TRUE(shown("SaveTroubleNotice"));
    EXPECT_EQ(text("SaveTroubleText"),
              "Your progress cannot be saved: the save file cannot be written");
    EXPECT_EQ(prefs().getInt("Coins"), 77) << "kept in memory";

    engine.loadScene("Levels1-10");
    engine.step(2);
    EXPECT_TRUE(shown("SaveTroubleNotice")) << "in the next scene too";

    std::filesystem::remove(store.folder());
    EXPECT_TRUE(prefs().save());
    engine.step(1);
    EXPECT_FALSE(shown("SaveTroubleNotice"));
    EXPECT_EQ(store.savedInt("Coins"), 77);
}

}  // namespace
}  // namespace quibbo::test
