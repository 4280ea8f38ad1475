// The two-star rule is told on the first level until the player has won it once, and hides
// after a few seconds; no other level shows it.
#include "game/level/level_numbers.h"
#include "game/progress/saved_state.h"
#include "game/support/level_scene_fixture.h"

namespace quibbo::test {
namespace {

struct TipCase {
    const char* name;
    int level;
    int savedStarsOfLevel1;
    bool shown;
};

class RuleTipTest : public LevelSceneTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(RuleTipTest, ShowsOnlyOnTheFirstLevelUntilItIsWon) {
    const TipCase& c = GetParam();
    store().setInt(keys::levelCollectedStars(1), c.savedStarsOfLevel1);
    playLevel(c.level);
    EXPECT_EQ(active("RuleTip"), c.shown);
    engine.run(6.5);
    EXPECT_FALSE(active("RuleTip"));
}

INSTANTIATE_TEST_SUITE_P(Cases, RuleTipTest,
                         ::testing::Values(TipCase{"FirstLevelNeverWon", 1, 0, true},
                                           TipCase{"FirstLevelWonBefore", 1, 2, false},
                                           TipCase{"SecondLevel", 2, 0, false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace quibbo::test
