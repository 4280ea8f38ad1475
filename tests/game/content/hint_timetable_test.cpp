// The hint's timetable: where a ghost showing the solution falls back in step with the timed
// props, and with which.
#include <gtest/gtest.h>

#include <vector>

#include "game/content/hint_timetable.h"
#include "level_text.h"

namespace quibbo {
namespace {

// Straight up from the hero: a star, jam, the kettle's steam, a plain cell, the ant's road, a
// star and the cake.
constexpr std::string_view kSteamAndAnt =
    "...........\n"
    ".....C.....\n"
    ".....*.....\n"
    "...==a==...\n"
    ".....=.....\n"
    ".....=k....\n"
    ".....j.....\n"
    ".....*.....\n"
    ".....H.....\n"
    "...........\n"
    "...........\n";

TEST(HintTimetable, WaitsForEachTimedPropOnTheLastSafeCellBeforeItStrikes) {
    const LevelLayout level =
        test::parseOne(std::string(kSteamAndAnt) +
                           "prop: a mover from=-2 to=2\nprop: j jam\nprop: k kettle facing=left\n",
                       "up up wait:0.9 up up up up up wait:2");
    ASSERT_EQ(level.props.size(), 3u);
    struct Expected {
        int up;  // cells above the hero
        float waitBefore;
        double replaySeconds;
        std::vector<std::size_t> inStepWith;
    };
    // The jam is no place to wait (its crawl out is timed), so the kettle is met from the star.
    const std::vector<Expected> expected{
        {1, 0.f, 0.0, {}},  {2, 0.f, 0.45, {2}}, {3, 0.9f, 0.9, {}}, {4, 0.f, 2.25, {}},
        {5, 0.f, 2.7, {0}}, {6, 0.f, 3.15, {}},  {7, 0.f, 3.6, {}},
    };
    const std::vector<HintMove> table = hintTimetable(level, 0.45);
    ASSERT_EQ(table.size(), expected.size());  // the trailing wait goes
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(table[i].to, (GridCell{level.hero.x - expected[i].up, level.hero.z}))
            << "move " << i;
        EXPECT_FLOAT_EQ(table[i].waitBefore, expected[i].waitBefore) << "move " << i;
        EXPECT_NEAR(table[i].replaySeconds, expected[i].replaySeconds, 1e-6) << "move " << i;
        EXPECT_EQ(table[i].inStepWith, expected[i].inStepWith) << "move " << i;
    }
}

}  // namespace
}  // namespace quibbo
