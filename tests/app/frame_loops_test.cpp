// The headless loop's pacing: the target frame rate is read each frame, and 0 or less runs
// frames as fast as they come.
#include <gtest/gtest.h>

#include "frame_loops.h"

namespace qb::app {
namespace {

// Counts frames and sets the target rate the loop must follow from the next frame on.
class RateSetter : public Behaviour<RateSetter> {
  public:
    int rate = 0;
    int frames = 0;
    void update() override {
        ++frames;
        engine().time().targetFrameRate = rate;
    }
};

struct HeadlessRate {
    const char* name;
    int rate;
    int minFrames;  // in a quarter of a second
    int maxFrames;
};

class HeadlessPacing : public ::testing::TestWithParam<HeadlessRate> {};

TEST_P(HeadlessPacing, FollowsTheRateSetDuringTheRun) {
    Engine engine;
    engine.registerScene("Empty", [](Scene&) {});
    engine.loadFirstScene("Empty");
    auto& setter = engine.createObject("setter").addComponent<RateSetter>();
    setter.rate = GetParam().rate;
    Options options;
    options.quitAfter = 0.25;
    EXPECT_EQ(runHeadless(engine, options, nullptr), 0);
    EXPECT_GE(setter.frames, GetParam().minFrames);
    EXPECT_LE(setter.frames, GetParam().maxFrames);
}

// Wide margins: the rule is capped or not, not how steady the machine's clock is.
INSTANTIATE_TEST_SUITE_P(Rates, HeadlessPacing,
                         ::testing::Values(HeadlessRate{"Uncapped", 0, 200, 1 << 30},
                                           HeadlessRate{"UncappedBelowZero", -1, 200, 1 << 30},
                                           HeadlessRate{"TwentyASecond", 20, 3, 8}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace qb::app
