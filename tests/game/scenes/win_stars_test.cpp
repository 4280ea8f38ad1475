// The win panel's stars land one by one, each with its chime in the frame it shows, rising in
// pitch, and a great job after the third, on the engine's clock from the panel's first frame;
// each shows a little large and settles to its size.
#include <string>
#include <vector>

#include "game/progress/saved_state.h"
#include "game/support/level_scene_fixture.h"
#include "game/support/sounds_heard.h"
#include "level_paths.h"

namespace quibbo::test {
namespace {

constexpr double kLandsAt[3] = {0.3, 0.65, 1.0};  // the stars' moments in the animation

struct Landing {
    int star;   // 1 to 3, or 0 for a chime with no star showing first in that frame
    double at;  // seconds of game time since the win panel showed
    float pitch;
};

class WinStars : public LevelSceneTest, public ::testing::WithParamInterface<int> {};

TEST_P(WinStars, EachStarLandsWithItsOwnChime) {
    const int stars = GetParam();
    const LevelLayout level = layoutOf(1);
    const auto moves = stars == 3 ? level.solution : *findEnding(level, Outcome::Won, stars);
    playLevel(1);
    play(moves);
    while (!active("WinPanel")) engine.step();
    const double shown = engine.time().time;

    SoundsHeard heard(engine);
    std::vector<Landing> chimes;
    std::vector<double> greatJobs;
    int showing = 0;
    std::vector<float> landingScales;
    while (engine.time().time < shown + 2.5) {
        engine.step();
        const double now = engine.time().time - shown;
        while (showing < 3 && active("WinStar" + std::to_string(showing + 1))) {
            ++showing;
            landingScales.push_back(
                find("WinStar" + std::to_string(showing))->transform().localScale().x);
        }
        for (const auto& voice : heard.startedNow()) {
            if (voice.clip == "star-chime") chimes.push_back({showing, now, voice.settings.pitch});
            if (voice.clip == "great-job") greatJobs.push_back(now);
        }
    }

    ASSERT_EQ(static_cast<int>(chimes.size()), stars);
    EXPECT_EQ(showing, stars);
    constexpr float kPitches[3] = {1.f, 1.1f, 1.3f};
    for (int k = 0; k < stars; ++k) {
        SCOPED_TRACE("star " + std::to_string(k + 1));
        EXPECT_EQ(chimes[k].star, k + 1) << "the chime rings in the frame its star appears";
        EXPECT_NEAR(chimes[k].at, kLandsAt[k], 1.5 / 60.0);
        EXPECT_FLOAT_EQ(chimes[k].pitch, kPitches[k]);
        EXPECT_GT(landingScales[k], 1.2f) << "it lands from a little above its size";
        EXPECT_FLOAT_EQ(find("WinStar" + std::to_string(k + 1))->transform().localScale().x, 1.f)
            << "and settles";
    }
    if (stars == 3) {
        ASSERT_EQ(greatJobs.size(), 1u);
        EXPECT_NEAR(greatJobs[0], kLandsAt[2] + 0.6, 1.5 / 60.0);
    } else {
        EXPECT_TRUE(greatJobs.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Stars, WinStars, ::testing::Values(2, 3));

class StillWinStars : public LevelSceneTest {};

TEST_F(StillWinStars, WithReducedMotionTheStarsJustAppear) {
    store().setInt(keys::kReducedMotion, 1);
    playLevel(1);
    play(layoutOf(1).solution);
    while (!active("WinPanel")) engine.step();
    for (int k = 1; k <= 3; ++k) {
        const std::string star = "WinStar" + std::to_string(k);
        for (int i = 0; i < 120 && !active(star); ++i) engine.step();
        ASSERT_TRUE(active(star));
        EXPECT_FLOAT_EQ(find(star)->transform().localScale().x, 1.f) << star;
    }
}

}  // namespace
}  // namespace quibbo::test
