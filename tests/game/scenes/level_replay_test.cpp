// Every shipped level, won in the real scene by its known solution, swiped move by move.
#include "game/progress/saved_state.h"
#include "game/support/level_scene_fixture.h"
#include "support/param_name.h"

namespace quibbo::test {
namespace {

class ShippedLevel : public LevelSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevel, ItsSolutionWinsWithThreeStars) {
    const int n = GetParam();
    const LevelLayout layout = layoutOf(n);
    playLevel(n);
    ASSERT_NE(hero(), nullptr);
    ASSERT_EQ(heroCell(), layout.hero);

    play(layout.solution);
    engine.run(1.2);  // the win screen follows the cake by a second

    EXPECT_TRUE(active("WinPanel"))
        << "level " << n << ": the hero ended on (" << heroCell().x << ", " << heroCell().z << ")";
    EXPECT_FALSE(active("LosePanel"));
    EXPECT_EQ(log.count("Player Died"), 0);
    EXPECT_EQ(store().getInt(keys::levelCollectedStars(n)), 3);
}

INSTANTIATE_TEST_SUITE_P(AllFiftyLevels, ShippedLevel, ::testing::Range(1, 51),
                         [](const auto& tested) {
                             return qb::test::paramName("Level", tested.param);
                         });

}  // namespace
}  // namespace quibbo::test
