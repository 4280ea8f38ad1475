// The rules the tutorial does not show, and each prop the first time it appears, are told on
// that level (the two stars on level 1, the spatula on level 6, the knife on level 41) once per
// player, saved, and not on a level already won; they hide after a few seconds, and no other
// level shows them.
#include "engine/ui/ui_script.h"
#include "game/level/level_numbers.h"
#include "game/progress/saved_state.h"
#include "game/support/level_scene_fixture.h"

namespace quibbo::test {
namespace {

struct TipCase {
    const char* name;
    int tipLevel;
    int level;  // played
    int savedStarsOfTipLevel;
    bool seenBefore;
    bool shown;
};

class RuleTipTest : public LevelSceneTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(RuleTipTest, ShowsOnlyOnItsLevelOnceAndNotOnceWon) {
    const TipCase& c = GetParam();
    store().setInt(keys::levelCollectedStars(c.tipLevel), c.savedStarsOfTipLevel);
    if (c.seenBefore) store().setInt(keys::levelTipSeen(c.tipLevel), 1);
    playLevel(c.level);
    EXPECT_EQ(active("RuleTip"), c.shown);
    engine.run(6.5);
    EXPECT_FALSE(active("RuleTip"));
}

// A tip is told once: a second attempt at the level, lost or not, goes without it.
class OnceTold : public LevelSceneTest {};

TEST_F(OnceTold, ASecondAttemptGoesWithoutTheTip) {
    playLevel(41);
    ASSERT_TRUE(active("RuleTip"));
    EXPECT_EQ(qb::textOf(engine, "RuleTipText"), layoutOf(41).tip);
    EXPECT_EQ(store().getInt(keys::levelTipSeen(41)), 1);
    playLevel(41);
    EXPECT_FALSE(active("RuleTip"));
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

INSTANTIATE_TEST_SUITE_P(Cases, RuleTipTest,
                         ::testing::Values(TipCase{"FirstLevelNeverWon", 1, 1, 0, false, true},
                                           TipCase{"FirstLevelWonBefore", 1, 1, 2, false, false},
                                           TipCase{"FirstLevelToldBefore", 1, 1, 0, true, false},
                                           TipCase{"StarsOnTheSecondLevel", 1, 2, 0, false, false},
                                           TipCase{"SpatulaLevelNeverWon", 6, 6, 0, false, true},
                                           TipCase{"SpatulaOnTheNextLevel", 6, 7, 0, false, false},
                                           TipCase{"KnifeLevelNeverWon", 41, 41, 0, false, true}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace quibbo::test
