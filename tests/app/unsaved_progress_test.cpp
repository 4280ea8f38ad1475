// What a run that could not reach its save says as it ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "support/temp_folder.h"
#include "unsaved_progress.h"

namespace qb::app {
namespace {

// Saves one value, swaps the data folder for a plain file so that the next save fails, and checks
// the exit line before and after.
TEST(UnsavedProgress, TheExitNamesWhatWasNotSavedAndWhy) {
    const test::TempFolder folder("quibbo-unsaved");
    const std::filesystem::path data = folder.path() / "data";
    LogCapture log;
    auto store = Prefs::open(data);
    store->setInt("Coins", 50);
    ASSERT_TRUE(store->save());
    EXPECT_EQ(unsavedProgressLine(*store), "");

    std::filesystem::remove_all(data);
    // A regular file at this path leaves nowhere to create files beneath it, so save() must return
    // false.
    std::ofstream(data) << "a file where the data folder was";
    store->setInt("Score", 29);
    store->deleteKey("Day");
    EXPECT_FALSE(store->save());
    // Coins is listed although saved earlier, as that copy went with the folder; the deleted Day
    // counts too.
    EXPECT_EQ(unsavedProgressLine(*store),
              "your progress was not saved (the save file cannot be written): Coins, Day, Score");
    std::filesystem::remove(data);
}

}  // namespace
}  // namespace qb::app
