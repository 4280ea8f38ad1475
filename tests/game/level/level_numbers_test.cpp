// What a level number means, as a table.
#include "game/level/level_numbers.h"

#include <gtest/gtest.h>

#include "support/param_name.h"

namespace quibbo {
namespace {

// Checks three things derived from a level number, its scene name, its position inside that scene
// and its points per star, by running one parameterised body over a table. Most rows sit at the
// edges of ten-level blocks, where an off-by-one would show.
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

// Level 20 is object 10 of its scene and 21 is object 1 of the next. Level 0 maps to object 10 of
// the first scene, and 55 and 57 stay in the last scene as objects 5 and 7.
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
