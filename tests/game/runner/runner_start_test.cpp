// How a run starts and ends, in the real runner scene: "3, 2, 1" with the game standing still
// (again after a pause), a first stretch in which nothing comes into the hero's lane, and a
// moment on a hit that shows what hit the hero.
#include <cctype>

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "game/runner/runner_hazard.h"
#include "game/runner/runner_hud.h"
#include "runner_scene.h"

namespace quibbo {
namespace {

class RunnerStart : public test::RunnerScene {
  protected:
    RunnerHud& hud() { return *engine.findObjectOfType<RunnerHud>(); }
    bool shown(const char* name) { return engine.find(name) != nullptr; }
    std::string text(const char* name) {
        const qb::GameObject* o = engine.find(name);
        const auto* t = o ? o->getComponentInChildren<qb::Text>() : nullptr;
        return t ? t->text : "(none)";
    }
    // Frames until the run stops, at most `seconds`; the seconds it ran.
    double runUntilStopped(double seconds) {
        int frames = 0;
        while (path().speed != 0.f && frames < 60 * seconds) {
            engine.step();
            ++frames;
        }
        return frames / 60.0;
    }
};

TEST_F(RunnerStart, EachRunBeginsWithThreeTwoOneWhileTheGameStandsStill) {
    engine.step();
    const glm::vec3 start = hero().transform().position();
    for (const char* number : {"3", "2", "1"}) {
        SCOPED_TRACE(number);
        EXPECT_EQ(text("Countdown"), number);
        EXPECT_EQ(engine.time().timeScale, 0.f);
        engine.run(RunnerHud::kCountStep);
    }
    EXPECT_FALSE(shown("Countdown"));
    EXPECT_EQ(engine.time().timeScale, 1.f);
    EXPECT_EQ(hero().transform().position(), start) << "nothing moved while it counted";
    engine.run(1.0);
    EXPECT_LT(hero().transform().position().x, start.x - 0.5f) << "then the hero rolls";
}

TEST_F(RunnerStart, ASwipeDuringTheCountdownSteersNothing) {
    engine.step();
    engine.input().keyDown(qb::Key::Right);
    engine.step(3);
    engine.input().keyUp(qb::Key::Right);
    engine.run(3 * RunnerHud::kCountStep + 1.2);
    EXPECT_EQ(hero().transform().position().z, 0.f);
    EXPECT_TRUE(hero().lockVar);
}

TEST_F(RunnerStart, ResumingFromThePauseCountsDownAgain) {
    waitForTheStart();
    hud().pause();
    engine.step();
    EXPECT_EQ(engine.time().timeScale, 0.f);
    EXPECT_TRUE(shown("PausePanel"));
    hud().resume();
    engine.step();
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_EQ(text("Countdown"), "3");
    EXPECT_EQ(engine.time().timeScale, 0.f);
    hud().pause();  // a pause during the countdown stops it
    engine.run(3.0);
    EXPECT_FALSE(shown("Countdown"));
    EXPECT_EQ(engine.time().timeScale, 0.f);
    hud().resume();
    engine.run(3 * RunnerHud::kCountStep + 0.05);
    EXPECT_EQ(engine.time().timeScale, 1.f);
}

// Without a touch the hero keeps to the middle lane: no first run ends in its first stretch.
TEST_F(RunnerStart, NoFirstRunWithoutInputEndsInItsFirstSixSeconds) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        engine.random().seed(seed);
        engine.loadScene("EndlessRunner");
        engine.step(2);
        while (hud().countingDown()) engine.step();
        EXPECT_GT(runUntilStopped(6.0), 6.0 - 1e-9);
    }
}

TEST_F(RunnerStart, AHitStopsTheRunForAMomentThatShowsWhatHitTheHero) {
    waitForTheStart();
    ASSERT_LT(runUntilStopped(60.0), 60.0) << "the seed's run never met an obstacle";
    std::vector<std::pair<qb::Ref<RunnerHazard>, float>> sizes;
    for (RunnerHazard* hazard : engine.findObjectsOfType<RunnerHazard>())
        sizes.emplace_back(hazard, hazard->transform().localScale().y);
    engine.run(0.25);
    // The hazard that hit the hero swells where it stands, and the banner names it.
    const RunnerHazard* hitter = nullptr;
    for (const auto& [hazard, size] : sizes)
        if (hazard && hazard->transform().localScale().y > size * 1.2f) {
            EXPECT_EQ(hitter, nullptr) << "only the one that hit";
            hitter = hazard.get();
        }
    ASSERT_NE(hitter, nullptr);
    std::string named = hitter->what;
    named[0] = static_cast<char>(std::toupper(named[0]));
    EXPECT_EQ(text("HitBanner"), "Ouch! " + named + "!");
    EXPECT_FALSE(shown("RunnerResultPanel"));
    engine.run(RunnerHud::kResultDelay);
    EXPECT_FALSE(shown("HitBanner"));
    EXPECT_TRUE(shown("RunnerResultPanel"));
    EXPECT_EQ(text("HitByText"), "Hit by " + hitter->what);
}

}  // namespace
}  // namespace quibbo
