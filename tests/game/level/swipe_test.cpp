// The swipe rule and what a level number means, as tables.
#include "game/level/swipe.h"

#include <gtest/gtest.h>

#include "game/level/level_numbers.h"
#include "support/param_name.h"

namespace quibbo {
namespace {

// One row of the swipe table: how far the finger travels, the threshold it must pass, and the
// direction name expected, where an empty string means no swipe. The rows reach a single test body
// through the parameterized fixture, and two suites run that body, one with threshold 30 and one
// with 20.
struct SwipeCase {
    glm::vec2 travel;
    float threshold;
    std::string_view expected;
};

class Swipe : public ::testing::TestWithParam<SwipeCase> {};

// Names each case after its row, with "none" in place of an empty direction. GoogleTest needs the
// names within a suite to be unique, so two rows may not share travel, threshold and result.
const auto kSwipeName = [](const ::testing::TestParamInfo<SwipeCase>& tested) {
    const SwipeCase& c = tested.param;
    return qb::test::paramName(c.travel.x, c.travel.y, "Over", c.threshold,
                               c.expected.empty() ? "none" : c.expected);
};

TEST_P(Swipe, Classifies) {
    const SwipeCase c = GetParam();
    // The start lies away from the origin, so only the difference of the two points can give the
    // right answer: travel {-5, -31} ends at {295, 469}, both still positive, yet the row expects
    // "down".
    const glm::vec2 start{300.f, 500.f};
    EXPECT_EQ(classifySwipe(start, start + c.travel, c.threshold), c.expected)
        << c.travel.x << ", " << c.travel.y << " at " << c.threshold;
}

// Two strict comparisons show in these rows. The longer axis must exceed the threshold, so 30 over
// 30 is nothing, and it must be longer than the other axis, so {31, 30.9} is "right" while {40,
// 40} is nothing. Positive y counts as up.
INSTANTIATE_TEST_SUITE_P(
    Hero, Swipe,
    ::testing::Values(SwipeCase{{10.f, 31.f}, 30.f, "up"},      // vertical wins
                      SwipeCase{{0.f, 30.f}, 30.f, ""},         // on the threshold: not yet
                      SwipeCase{{40.f, 40.f}, 30.f, ""},        // exactly diagonal
                      SwipeCase{{-40.f, -40.f}, 30.f, ""},      //
                      SwipeCase{{-5.f, -31.f}, 30.f, "down"},   //
                      SwipeCase{{31.f, 30.9f}, 30.f, "right"},  // horizontal just ahead
                      SwipeCase{{-90.f, 20.f}, 30.f, "left"},   //
                      SwipeCase{{25.f, 29.f}, 30.f, ""},        // too short both ways
                      SwipeCase{{0.f, 0.f}, 30.f, ""}),
    kSwipeName);

INSTANTIATE_TEST_SUITE_P(Menus, Swipe,
                         ::testing::Values(SwipeCase{{20.f, 0.f}, 20.f, ""},
                                           SwipeCase{{21.f, 0.f}, 20.f, "right"},
                                           SwipeCase{{-21.f, 3.f}, 20.f, "left"},
                                           SwipeCase{{0.f, 21.f}, 20.f, "up"}),
                         kSwipeName);

struct LevelCase {
    int level;
    const char* scene;
    int objectInScene;
    int pointsPerStar;
};

class LevelNumber : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelNumber, MapsToSceneObjectAndPoints) {
    const LevelCase c = GetParam();
    EXPECT_EQ(levelSceneName(c.level), c.scene) << c.level;
    EXPECT_EQ(levelInScene(c.level), c.objectInScene) << c.level;
    EXPECT_EQ(pointsPerStar(c.level), c.pointsPerStar) << c.level;
}

// The rows stand on both sides of each change of scene: level 10 is object 10 of the first scene,
// level 11 is object 1 of the second. Past 50 the scene name stays at the last one while the
// object still follows the final digit, so 57 gives object 7. Level 0 pairs the first scene with
// object 10.
INSTANTIATE_TEST_SUITE_P(
    Bounds, LevelNumber,
    ::testing::Values(LevelCase{0, "Levels1-10", 10, 3}, LevelCase{1, "Levels1-10", 1, 3},
                      LevelCase{10, "Levels1-10", 10, 3}, LevelCase{11, "Levels11-20", 1, 7},
                      LevelCase{20, "Levels11-20", 10, 7}, LevelCase{21, "Levels21-30", 1, 10},
                      LevelCase{30, "Levels21-30", 10, 10}, LevelCase{31, "Levels31-40", 1, 15},
                      LevelCase{40, "Levels31-40", 10, 15}, LevelCase{41, "Levels41-50", 1, 15},
                      LevelCase{55, "Levels41-50", 5, 15}, LevelCase{57, "Levels41-50", 7, 15}),
    [](const auto& tested) { return qb::test::paramName("Level", tested.param.level); });

}  // namespace
}  // namespace quibbo
