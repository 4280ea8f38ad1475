// Every shipped level, won with three stars in the real scene by its known solution, played
// through the input by the replay rule that the level tool uses too.
#include "game/level/level_numbers.h"
#include "game/progress/saved_state.h"
#include "game/scenes/solution_replay.h"
#include "game/scenes/start_level.h"
#include "game/support/level_scene_fixture.h"
#include "support/param_name.h"

namespace quibbo::test {
namespace {

class ShippedLevel : public LevelSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevel, ItsSolutionWinsWithThreeStars) {
    const int n = GetParam();
    const LevelLayout layout = layoutOf(n);
    startLevel(engine, n);
    waitForNextScene(levelSceneName(n));
    ASSERT_NE(hero(), nullptr);
    ASSERT_EQ(heroCell(), layout.hero);

    replaySolution(engine, layout.steps, engine.frameSeconds(), [this] { engine.step(); });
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
