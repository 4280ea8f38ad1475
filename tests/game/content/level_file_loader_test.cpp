// Finding and reading level files: paths, the data folder, and files that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/content/level_file_loader.h"
#include "level_text.h"
#include "support/temp_folder.h"

namespace quibbo {
namespace {

// Writes level files into a temporary folder and reads them back with loadLevelFile, and checks
// how contentDataDir and levelFilePath make up the path. A broken file gives the parser's message
// with the full path in front; a path that cannot be read gives the system's reason and no line
// number.
class LevelFileLoaderTest : public ::testing::Test {
  protected:
    std::filesystem::path write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(dir / "levels");
        const auto path = dir / "levels" / name;
        // The stream is a temporary, so it is closed and its text written out before the path is
        // returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Declared before dir, which is initialised from it.
    qb::test::TempFolder folder{"quibbo-content"};
    std::filesystem::path dir = folder.path();
};

TEST_F(LevelFileLoaderTest, TheDataFolderIsTheOverrideOrTheBuiltInOne) {
    EXPECT_EQ(contentDataDir(dir), dir);
    EXPECT_TRUE(std::filesystem::is_regular_file(levelFilePath(contentDataDir(), "Levels1-10")));
    EXPECT_EQ(levelFilePath("/data", "Levels11-20"), "/data/levels/Levels11-20.level");
}

TEST_F(LevelFileLoaderTest, LoadsAFileAndNamesItsPathInErrors) {
    write("Levels1-10.level", test::fileText(test::levelText()));
    const LevelFileResult loaded = loadLevelFile(levelFilePath(contentDataDir(dir), "Levels1-10"));
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_EQ(loaded.file.levels.at(0).cake, (GridCell{-2, 0}));

    // The broken number is on the second line, hence the ":2" after the path.
    const auto bad = write("bad.level", "scene: Levels1-10\nlevel: x\n");
    EXPECT_EQ(loadLevelFile(bad).error,
              bad.string() + ":2: level number 'x' is not a whole number");
}

TEST_F(LevelFileLoaderTest, AnUnreadableFileIsAClearError) {
    const auto missing = dir / "levels" / "Levels31-40.level";
    EXPECT_EQ(loadLevelFile(missing).error,
              missing.string() + ": cannot read the level file: No such file or directory");
    // The path exists but is a folder. Both reasons are the POSIX system's own wording, so they
    // depend on the platform.
    EXPECT_EQ(loadLevelFile(dir).error,
              dir.string() + ": cannot read the level file: Is a directory");
}

}  // namespace
}  // namespace quibbo
