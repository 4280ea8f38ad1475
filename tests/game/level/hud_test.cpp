// The level HUD: the star bar and its score, HUD stars, pause and resume, captions.
#include <gtest/gtest.h>

#include <functional>

#include "game/progress/saved_state.h"
#include "game/support/level_scene.h"

namespace quibbo {
namespace {

// Each test loads a level through the shared fixture, calls the HUD's methods directly instead of
// clicking, and then reads named objects, the store or the time scale. Delayed effects are mostly
// checked as a pair, just before they are due and just after, so the length of each run matters as
// much as the expectation that follows it. Tests that need a stored value set it before loadLevel.
class Hud : public test::LevelScene {
  protected:
    bool lit(int star) { return shown("HudStar" + std::to_string(star)); }  // 1 to 3
    float bar() { return named("ProgressBar").getComponent<qb::Slider>()->value(); }
};

TEST_F(Hud, ThreeStarsAndTheCakeAddTwentyThroughTheBar) {
    store.setInt(keys::kScore, 100);
    loadLevel(5);
    const int expected[] = {102, 106, 112, 120};  // +2, +4, +6, +8
    for (int total : expected) {
        hud().AddToProgressBar();
        // Read straight after the call with no frame run, so the score has to be stored at once,
        // before the bar moves.
        EXPECT_EQ(store.getInt(keys::kScore), total);
    }
}

TEST_F(Hud, EachStepLightsAHudStarOneSecondLater) {
    loadLevel(5);
    hud().AddToProgressBar();
    engine.run(0.95);
    EXPECT_FALSE(lit(1));
    engine.run(0.1);
    EXPECT_TRUE(lit(1));
    EXPECT_TRUE(named("HudStarBurst1").getComponent<qb::ParticleSystem>()->isPlaying());

    // One step was taken above, so the fourth finds no star left to light and index has to stay at
    // 3.
    for (int i = 0; i < 3; ++i) hud().AddToProgressBar();  // four steps, three HUD stars
    engine.run(1.1);
    EXPECT_TRUE(lit(2));
    EXPECT_TRUE(lit(3));
    EXPECT_EQ(hud().index, 3);
}

TEST_F(Hud, TheBarFillsAtHalfAStepASecond) {
    loadLevel(5);
    hud().AddToProgressBar();
    engine.run(1.0);
    EXPECT_NEAR(bar(), 0.5f, 0.02f);
    // Three seconds at this rate would reach 1.5, so the upper bound below shows that the fill
    // stops at 1.
    engine.run(2.0);
    EXPECT_GE(bar(), 1.f);
    EXPECT_LT(bar(), 1.01f);  // stops at the target, give or take the last frame
}

TEST_F(Hud, PauseTakesEffectAfterItsDelayAndResumeGivesInputBackLast) {
    loadLevel(7);
    hud().pause();
    engine.run(0.05);
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_EQ(engine.time().timeScale, 1.f);
    engine.run(0.1);
    EXPECT_TRUE(shown("PausePanel"));
    EXPECT_FALSE(shown("ScorePanel"));
    EXPECT_EQ(text("PauseCaption"), "Level 7");
    EXPECT_TRUE(hud().pauseFlag);
    EXPECT_EQ(engine.time().timeScale, 0.f);

    hud().play();
    // The clock restarts at once, while the flag and the panel hold for about 0.1 s more.
    EXPECT_EQ(engine.time().timeScale, 1.f);
    engine.run(0.05);
    EXPECT_TRUE(hud().pauseFlag);
    EXPECT_TRUE(shown("PausePanel"));
    engine.run(0.1);
    EXPECT_FALSE(hud().pauseFlag);
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_TRUE(shown("ScorePanel"));
}

TEST_F(Hud, PauseWaitsInGameTime) {
    loadLevel(5);
    engine.time().timeScale = 0.f;  // the lose panel is up
    hud().pause();
    // At scale 0 a second of frames adds no game time, so the delay cannot run out.
    engine.run(1.0);
    EXPECT_FALSE(shown("PausePanel"));
}

// The app going to the background (the platform tells the engine) pauses a level under way at
// once, as the pause button does; coming back leaves the panel up until the player resumes.
TEST_F(Hud, GoingToTheBackgroundMidPlayPausesAtOnceUntilThePlayerResumes) {
    loadLevel(7);
    engine.applicationPause(true);
    EXPECT_TRUE(shown("PausePanel"));
    EXPECT_FALSE(shown("ScorePanel"));
    EXPECT_EQ(text("PauseCaption"), "Level 7");
    EXPECT_TRUE(hud().pauseFlag);
    EXPECT_EQ(engine.time().timeScale, 0.f);

    engine.applicationPause(false);
    engine.run(1.0);
    EXPECT_TRUE(shown("PausePanel"));
    EXPECT_EQ(engine.time().timeScale, 0.f);
    hud().play();
    engine.run(1.0);
    EXPECT_FALSE(shown("PausePanel"));
    EXPECT_FALSE(hud().pauseFlag);
    EXPECT_EQ(engine.time().timeScale, 1.f);
}

// Whatever the pause button had set going, one resume after the app comes back plays on for
// good: no earlier pause is left waiting to stop the game again.
TEST_F(Hud, OneResumeAfterComingBackPlaysOnWhateverWasUnderWay) {
    const struct {
        const char* name;
        std::function<void(ScoreLevelUIManager&)> before;
    } cases[] = {
        {"paused",
         [this](ScoreLevelUIManager& h) {
             h.pause();
             engine.run(0.2);
         }},
        {"pause pressed", [](ScoreLevelUIManager& h) { h.pause(); }},
        {"resume pressed",
         [this](ScoreLevelUIManager& h) {
             h.pause();
             engine.run(0.2);
             h.play();
         }},
        {"away twice", [this](ScoreLevelUIManager&) { engine.applicationPause(true); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadLevel(5);
        c.before(hud());
        engine.applicationPause(true);
        engine.applicationPause(false);
        EXPECT_TRUE(shown("PausePanel"));
        EXPECT_EQ(engine.time().timeScale, 0.f);
        hud().play();
        engine.run(1.0);
        EXPECT_FALSE(shown("PausePanel"));
        EXPECT_TRUE(shown("ScorePanel"));
        EXPECT_FALSE(hud().pauseFlag);
        EXPECT_EQ(engine.time().timeScale, 1.f);
    }
}

// A result on the screen, or on its way, is not covered by the pause panel.
TEST_F(Hud, GoingToTheBackgroundLeavesAResultAsItIs) {
    const struct {
        const char* name;
        int stars;
        double before;  // seconds played between the result and the app leaving
        const char* panel;
    } cases[] = {
        {"win shown", 3, 1.2, "WinPanel"},
        {"win on its way", 3, 0.0, "WinPanel"},
        {"lose shown", 0, 0.5, "LosePanel"},
        {"lose on its way", 0, 0.0, "LosePanel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadLevel(5);
        for (int i = 0; i < c.stars; ++i) manager().increaseStarsNum();
        if (c.stars)
            manager().viewNextLevelPanel();
        else
            manager().viewYouLosePanel(DeathCause::FellOff);
        engine.run(c.before);
        const float timeScale = engine.time().timeScale;
        engine.applicationPause(true);
        EXPECT_FALSE(shown("PausePanel"));
        EXPECT_EQ(engine.time().timeScale, timeScale);
        engine.applicationPause(false);
        engine.run(1.5);
        EXPECT_TRUE(shown(c.panel));
        EXPECT_FALSE(shown("PausePanel"));
    }
}

TEST_F(Hud, CaptionsShowTheLevelBeingPlayedWhateverIsUnlocked) {
    store.setInt(keys::kCurrentLevelNumber, 12);
    loadLevel(4);
    EXPECT_EQ(text("CurrentLevelBadge"), "4");
    EXPECT_EQ(text("NextLevelBadge"), "5");
    for (int star = 1; star <= 3; ++star) EXPECT_FALSE(lit(star)) << star;  // all start off
    hud().pause();
    engine.run(0.2);
    EXPECT_EQ(text("PauseCaption"), "Level 4");
}

TEST_F(Hud, CloseSavesTheStoreAndQuits) {
    loadLevel(2);
    hud().AddToProgressBar();
    hud().close();
    // Reads the saved copy, not the live store; 2 is the gain of the first step.
    EXPECT_EQ(saved.savedInt(keys::kScore), 2);
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(Hud, ClosePopupHidesItAfterTheDelay) {
    loadLevel(5);
    qb::GameObject& popup = named("WinPanel");
    popup.setActive(true);
    hud().closePopup(popup);
    engine.run(0.05);
    EXPECT_TRUE(popup.activeSelf());
    engine.run(0.1);
    EXPECT_FALSE(popup.activeSelf());
}

}  // namespace
}  // namespace quibbo
