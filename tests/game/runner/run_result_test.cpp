// The runner's result: the run's stars, the best so far (a new best saved at once) and the
// badge; and the side each obstacle is drawn on, left two times in five.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/progress/saved_state.h"
#include "game/runner/runner_hud.h"
#include "runner_scene.h"

namespace quibbo {
namespace {

struct Result {
    const char* name;
    std::optional<int> bestBefore;
    int stars;
    std::string bestShown;
    bool badge;
    std::optional<int> bestSaved;
};

class RunResult : public test::RunnerScene, public ::testing::WithParamInterface<Result> {};

TEST_P(RunResult, ShowsTheStarsAndKeepsTheBest) {
    const Result& r = GetParam();
    if (r.bestBefore) {
        qb::prefs().setInt(keys::kRunnerBestStars, *r.bestBefore);
        qb::prefs().save();
    }
    engine.step();
    path().speed = 0.f;  // no star more is collected
    generator().collectedStars = r.stars;
    RunnerHud& hud = *engine.findObjectOfType<RunnerHud>();
    hud.runStopped();
    engine.run(1.7);  // the hit moment's 1.5 s, in real time
    EXPECT_EQ(hud.runStarsText->text, std::to_string(r.stars));
    EXPECT_EQ(hud.bestStarsText->text, r.bestShown);
    EXPECT_EQ(hud.newBestBadge->activeSelf(), r.badge);
    EXPECT_EQ(saved.savedInt(keys::kRunnerBestStars), r.bestSaved);
}

INSTANTIATE_TEST_SUITE_P(Runs, RunResult,
                         ::testing::Values(Result{"FirstRun", std::nullopt, 3, "Best: 3", true, 3},
                                           Result{"NewBest", 5, 7, "Best: 7", true, 7},
                                           Result{"EqualsTheBest", 4, 4, "Best: 4", false, 4},
                                           Result{"BelowTheBest", 9, 2, "Best: 9", false, 9},
                                           Result{"NoStars", std::nullopt, 0, "Best: 0", false,
                                                  std::nullopt}),
                         [](const auto& tested) { return std::string(tested.param.name); });

using Sides = test::RunnerScene;

TEST_F(Sides, AnObstacleGoesLeftTwoTimesInFive) {
    Layer& layer = *engine.findObjectOfType<Layer>();
    constexpr int kDraws = 5000;
    int left = 0;
    for (int i = 0; i < kDraws; ++i) {
        const int side = layer.getSide();
        ASSERT_TRUE(side == -1 || side == 1) << side;
        left += side == -1;
    }
    EXPECT_NEAR(static_cast<double>(left) / kDraws, 0.4, 0.03);
}

}  // namespace
}  // namespace quibbo
