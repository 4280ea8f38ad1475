// The window's size and place kept between runs in the data folder.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "support/temp_folder.h"
#include "window_place.h"

namespace qb::app {
namespace {

// Round-trips a window place through a temporary folder, then overwrites the file with bad
// contents, each of which must load as nullopt with one warning.
TEST(WindowPlace, KeptAndReadBackAndABadFileIsOneWarning) {
    test::TempFolder folder{"quibbo-window-place"};
    EXPECT_EQ(loadWindowPlace(folder.path()), std::nullopt) << "none kept yet";
    // The negative x checks that the sign survives, as on a monitor left of the main one.
    const WindowPlace place{{-1800, 40}, {490, 1008}, true};
    saveWindowPlace(folder.path(), place);
    EXPECT_EQ(loadWindowPlace(folder.path()), place);

    for (const char* bad : {"{ oops", R"({"x": 1, "y": 2})", R"({"x": 1, "y": 2, "width": 0,
        "height": 600})",
                            R"({"x": "left", "y": 2, "width": 300, "height": 600})",
                            R"({"x": 1, "y": 2, "width": 300, "height": 99999})"}) {
        // The unnamed stream closes at the semicolon, so the text is on disk before the load.
        std::ofstream(folder / kWindowPlaceFile) << bad;
        // Made anew each pass, so the count of one covers this input alone.
        LogCapture log;
        EXPECT_EQ(loadWindowPlace(folder.path()), std::nullopt) << bad;
        EXPECT_EQ(log.lines().size(), 1u) << bad;
        EXPECT_TRUE(log.contains("the window opens as new")) << bad;
    }
}

}  // namespace
}  // namespace qb::app
