// Leaving a level fades out before the cut, during the wait that already comes before the load,
// and the load comes when it always did.
#include <string>

#include "engine/ui/scene_fade.h"
#include "engine/ui/ui_script.h"
#include "game/support/level_scene_fixture.h"
#include "game/support/sounds_heard.h"
#include "level_paths.h"

namespace quibbo::test {
namespace {

// Plays level 1 until it is paused, won or lost, taps a button that leaves it, then steps frame by
// frame and notes when the click sounds, the cover starts and the next scene loads. Each WayOut
// row names the state, the button and the expected timing. The times run from the click heard, not
// from the press call, and -1 marks a moment not yet seen.
enum class Moment { Paused, Won, Lost };

struct WayOut {
    const char* name;
    Moment moment;
    const char* button;
    double wait;     // seconds from the tap to the load
    int loadFrames;  // frames a background load takes after the wait
};

class LeavingALevel : public LevelSceneTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(LeavingALevel, FadesOutDuringTheWaitAndLoadsOnTime) {
    const WayOut& way = GetParam();
    playLevel(1);
    if (way.moment == Moment::Paused) press("PauseButton");
    if (way.moment == Moment::Won) play(layoutOf(1).solution);
    if (way.moment == Moment::Lost) play(*findEnding(layoutOf(1), Outcome::Fell));
    engine.run(1.5);
    double loadedAt = -1.0;
    // Added only once the level is loaded and played, so loadedAt records the load caused by the
    // button.
    engine.addSceneLoadedListener(
        [&](qb::Scene&) { loadedAt = engine.time().realtimeSinceStartup; });
    const auto& fade = *engine.findSystem<qb::SceneFade>();

    SoundsHeard heard(engine);
    heard.startedNow();
    ASSERT_EQ(qb::pressElement(engine, way.button), "");
    double tappedAt = -1.0, coverFrom = -1.0;
    float coverBeforeLoad = 0.f;
    for (int frame = 0; frame < 180 && loadedAt < 0.0; ++frame) {
        const float cover = fade.alpha();
        engine.step();
        if (tappedAt < 0.0 && heard.startedNow("click") > 0)
            tappedAt = engine.time().realtimeSinceStartup;
        // Stops updating once the load is seen, so it keeps the cover of the last frame before the
        // cut.
        if (loadedAt < 0.0) coverBeforeLoad = fade.alpha();
        if (coverFrom < 0.0 && loadedAt < 0.0 && fade.alpha() > 0.f && cover == 0.f)
            coverFrom = engine.time().realtimeSinceStartup;
    }

    ASSERT_GE(tappedAt, 0.0);
    ASSERT_GE(loadedAt, 0.0);
    const double frame = engine.frameSeconds();
    EXPECT_NEAR(loadedAt - tappedAt, way.wait + way.loadFrames * frame, 1.5 * frame);
    // The cover starts a quarter second before the wait ends: a 0.5 s wait gives 0.25 s after the
    // click, a 1.0 s wait 0.75 s. Without a fade coverFrom stays -1 and this fails.
    EXPECT_NEAR(coverFrom - tappedAt, way.wait - 0.25, 1.5 * frame);
    EXPECT_GT(coverBeforeLoad, 0.95f) << "the cut comes under a full cover";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingALevel,
    ::testing::Values(WayOut{"PauseRestart", Moment::Paused, "PauseRestartButton", 1.0, 0},
                      WayOut{"PauseHome", Moment::Paused, "PauseHomeButton", 0.5, 0},
                      WayOut{"WinNext", Moment::Won, "NextButton", 1.0, 4},
                      WayOut{"LoseRestart", Moment::Lost, "LoseRestartButton", 1.0, 0},
                      WayOut{"LoseHome", Moment::Lost, "LoseHomeButton", 0.5, 0}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace quibbo::test
