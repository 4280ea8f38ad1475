// The rules the tutorial does not show are told on the level that first asks for them (the
// two stars on level 1, the spatula on level 6) until the player has won it once, and hide
// after a few seconds; no other level shows them.
#include "game/level/level_numbers.h"
#include "game/progress/saved_state.h"
#include "game/support/level_scene_fixture.h"

namespace quibbo::test {
namespace {

struct TipCase {
    const char* name;
    const char* tip;
    int tipLevel;
    int level;  // played
    int savedStarsOfTipLevel;
    bool shown;
};

class RuleTipTest : public LevelSceneTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(RuleTipTest, ShowsOnlyOnItsLevelUntilItIsWon) {
    const TipCase& c = GetParam();
    store().setInt(keys::levelCollectedStars(c.tipLevel), c.savedStarsOfTipLevel);
    playLevel(c.level);
    EXPECT_EQ(active(c.tip), c.shown);
    engine.run(6.5);
    EXPECT_FALSE(active(c.tip));
}

// The tip never peeks out from behind the win panel: a quick win hides it with the cake.
class FirstTip : public LevelSceneTest {};

TEST_F(FirstTip, LeavesWhenTheCakeIsReached) {
    playLevel(1);
    ASSERT_TRUE(active("RuleTip"));
    play(layoutOf(1).solution);
    EXPECT_FALSE(active("RuleTip"));
    engine.run(1.2);
    EXPECT_TRUE(active("WinPanel"));
    EXPECT_FALSE(active("RuleTip"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RuleTipTest,
    ::testing::Values(TipCase{"FirstLevelNeverWon", "RuleTip", 1, 1, 0, true},
                      TipCase{"FirstLevelWonBefore", "RuleTip", 1, 1, 2, false},
                      TipCase{"StarsOnTheSecondLevel", "RuleTip", 1, 2, 0, false},
                      TipCase{"SpatulaLevelNeverWon", "SpatulaTip", 6, 6, 0, true},
                      TipCase{"SpatulaOnTheFirstLevel", "SpatulaTip", 6, 1, 0, false}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace quibbo::test
