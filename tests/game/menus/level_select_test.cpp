// The level-selection screen of the start scene: locks, stars, pages, arrows and swipes.
#include <string>

#include "engine/ui/ui_script.h"
#include "game/level/game_manager.h"
#include "game/menus/choose_level_handler.h"
#include "game/menus/menu_keys.h"
#include "game/progress/saved_state.h"
#include "game/support/menu_scene.h"

namespace quibbo::test {
namespace {

class LevelSelect : public MenuScene {
  protected:
    // A returning player (no first-run reset) whose furthest level is `level`; 0: none stored.
    void openWithLevel(int level) {
        prefs().setInt(keys::kFirstTimePlay, 1);
        if (level > 0) prefs().setInt(keys::kCurrentLevelNumber, level);
        open("Start");
        press("LevelsButton");
    }
    ChooseLevelHandler& handler() { return component<ChooseLevelHandler>("Choose Level Manager"); }
    bool on(const std::string& name) { return object(name).activeSelf(); }
    // The one page (1-based) shown, with its dot; 0 when that is not so.
    int pageShown() {
        int found = 0;
        for (int p = 1; p <= 6; ++p) {
            const std::string n = std::to_string(p);
            if (on("LevelPage" + n) != on("Dot" + n)) return 0;
            if (on("LevelPage" + n)) {
                if (found) return 0;
                found = p;
            }
        }
        return found;
    }
    // Drags across the free strip under the dots, away from every button.
    void swipeBy(float dx, int moves = 6, bool lift = true) {
        drag({dx < 0 ? 420.f : 120.f, 150.f}, {dx, 0.f}, moves, lift);
    }
};

TEST_F(LevelSelect, ButtonsOpenExactlyUpToTheStoredLevel) {
    prefs().setInt(keys::levelCollectedStars(3), 2);
    openWithLevel(7);
    for (int level = 1; level <= 10; ++level) {
        const std::string n = std::to_string(level);
        qb::Transform& button = object("Level" + n).transform();
        qb::GameObject& number = button.find("Label")->gameObject();
        EXPECT_EQ(number.getComponent<qb::Text>()->text, n);
        const bool locked = button.find("Lock")->gameObject().activeSelf();
        EXPECT_EQ(locked, level > 7) << "level " << level;
        EXPECT_EQ(number.activeSelf(), !locked) << "the lock hides the number of level " << level;
    }
    qb::Transform& three = object("Level3").transform();
    EXPECT_TRUE(three.find("Star1")->gameObject().activeSelf());
    EXPECT_TRUE(three.find("Star2")->gameObject().activeSelf());
    EXPECT_FALSE(three.find("Star3")->gameObject().activeSelf());
    EXPECT_FALSE(object("Level4").transform().find("Star1")->gameObject().activeSelf());

    press("Level8");
    engine.run(2.0);
    EXPECT_EQ(scene(), "Start");
    EXPECT_FALSE(on("ProgressPanel")) << "a locked level does nothing";

    // The tap lands in the second of press's three frames.
    press("Level3");
    EXPECT_EQ(qb::interactableOf(engine, "Level5"), false) << "one load at a time";
    int frames = 1;
    while (scene() == "Start" && !on("ProgressPanel") && frames < 120) {
        engine.step(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, 1.0, 0.02) << "the loading panel waits a second";
    EXPECT_EQ(GameManager::levelToPlay, 3);
    engine.step(10);
    EXPECT_EQ(scene(), "Levels1-10");
}

TEST_F(LevelSelect, TheFirstPageShownHoldsTheFurthestPlayableLevel) {
    struct Case {
        int stored;  // 0: absent
        int page;    // 1-based
    };
    for (const Case c : {Case{0, 1}, Case{9, 1}, Case{10, 1}, Case{11, 2}, Case{20, 2}, Case{41, 5},
                         Case{50, 5}, Case{60, 5}, Case{75, 5}}) {
        SCOPED_TRACE(c.stored);
        prefs().deleteAll();
        openWithLevel(c.stored);
        EXPECT_EQ(pageShown(), c.page);
        EXPECT_EQ(on("PreviousButton"), c.page != 1);
        EXPECT_EQ(on("NextButton"), c.page != 6);
        // Past the last page too the screen works: the arrow leads back.
        if (c.page > 1) {
            press("PreviousButton");
            EXPECT_EQ(pageShown(), c.page - 1);
        }
    }
}

TEST_F(LevelSelect, ArrowsStopAtTheEnds) {
    openWithLevel(1);
    for (int p = 2; p <= 6; ++p) {
        press("NextButton");
        EXPECT_EQ(pageShown(), p);
    }
    EXPECT_FALSE(on("NextButton"));
    handler().goForward_BackwordInLevels(1);
    EXPECT_EQ(handler().levelHolderIDX, 5);
    EXPECT_EQ(pageShown(), 6);
    for (int p = 5; p >= 1; --p) press("PreviousButton");
    EXPECT_EQ(pageShown(), 1);
    EXPECT_FALSE(on("PreviousButton"));
}

// The sixth page's buttons stand for levels the game does not have: a note covers them, so no
// page shows locks that never open. The fifth page, the game's last levels, has none.
TEST_F(LevelSelect, TheLastPageSaysMoreLevelsAreComingInsteadOfNeverOpeningLocks) {
    openWithLevel(49);
    EXPECT_EQ(pageShown(), 5);
    EXPECT_EQ(object("LevelPage5").transform().find("MoreLevelsNote"), nullptr);
    EXPECT_FALSE(object("Level49").transform().find("Lock")->gameObject().activeSelf());
    press("NextButton");
    ASSERT_EQ(pageShown(), 6);
    EXPECT_TRUE(shown("MoreLevelsNote"));
    EXPECT_NE(qb::pressElement(engine, "Level51"), "") << "covered by the note";
}

TEST_F(LevelSelect, ASwipeTurnsOnePageWhenTheFingerLifts) {
    openWithLevel(1);
    swipeBy(-300.f, 10, false);
    EXPECT_EQ(pageShown(), 1) << "nothing turns while the finger is down";
    engine.input().touchUp(0, {120.f, 150.f});
    engine.step(1);
    EXPECT_EQ(pageShown(), 2) << "a finger moving left turns forward, one page however long";

    swipeBy(120.f);
    EXPECT_EQ(pageShown(), 1) << "a finger moving right turns back";
    swipeBy(120.f);
    EXPECT_EQ(pageShown(), 1) << "there is no page before the first";
}

TEST_F(LevelSelect, SwipesTurnNoPageWhileTheScreenIsHidden) {
    openWithLevel(1);
    press("LevelSelectBackButton");
    engine.run(0.2);
    ASSERT_FALSE(object("LevelSelect").activeSelf());
    swipeBy(-300.f);
    EXPECT_EQ(pageShown(), 1) << "the page shown when the screen opens again";
}

TEST_F(LevelSelect, SwipeThresholdAndLeftovers) {
    openWithLevel(1);
    swipeBy(-20.f, 1);
    EXPECT_EQ(pageShown(), 1) << "20 pixels is not a swipe";
    swipeBy(-21.f, 1);
    EXPECT_EQ(pageShown(), 2) << "21 pixels is";

    // Left then right in one touch: one page forward, and nothing left over for the next tap.
    engine.input().touchDown(0, {300.f, 150.f});
    engine.step(1);
    for (float x : {250.f, 200.f, 250.f, 300.f, 350.f}) {
        engine.input().touchMove(0, {x, 150.f});
        engine.step(1);
    }
    engine.input().touchUp(0, {350.f, 150.f});
    engine.step(1);
    EXPECT_EQ(pageShown(), 3);
    tap({300.f, 150.f});
    EXPECT_EQ(pageShown(), 3);
}

}  // namespace
}  // namespace quibbo::test
