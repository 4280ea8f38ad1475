// The tutorial: steps, the swipes that count, the cards, the panels' timer and the end.
#include "game/level/game_manager.h"
#include "game/level/quibbo.h"
#include "game/menus/menu_keys.h"
#include "game/menus/tutorial_manager.h"
#include "game/menus/tutorial_quibbo_controller.h"
#include "game/support/menu_scene.h"

namespace quibbo::test {
namespace {

class Tutorial : public MenuScene {
  protected:
    // The opening cut-scene is skipped with a tap; the tutorial starts then.
    Tutorial() {
        open("Tutorial");
        press("SkipArea");
    }

    TutorialManager& manager() { return component<TutorialManager>("Tutorial Manager"); }
    TutorialQuibboController& swipes() {
        return component<TutorialQuibboController>("Tutorial Manager");
    }
    glm::vec3 hero() { return object("Quibbo").transform().position(); }
    // 80 pixels from the middle of the screen, then time for the roll to finish.
    void swipe(glm::vec2 direction) {
        drag({270.f, 555.f}, direction * 80.f, 4);
        engine.run(0.3);
    }
    int step() { return manager().instructionNumber; }
};

const glm::vec2 kRight{1.f, 0.f}, kLeft{-1.f, 0.f}, kUp{0.f, 1.f}, kDown{0.f, -1.f};

TEST_F(Tutorial, FourSwipesThenFiveCardsThenTheFirstLevel) {
    GameManager::levelToPlay = 7;  // left over from an earlier visit of a level
    struct Action {
        const char* what;  // "tap" or a swipe direction
        int cardAfter;
        const char* text;
        bool tapGoesOn;  // the tap hint shows
    };
    const Action journey[] = {
        {"tap", 0, "This is Our Hero", true},
        {"tap", 1, "Swipe to Right", false},
        {"left", 1, "Swipe to Right", false},  // moves the hero but does not count
        {"tap", 1, "Swipe to Right", false},   // a swipe card waits for its swipe
        {"right", 1, "Swipe to Right", true},
        {"tap", 2, "Swipe to Left", false},  // one tap after the swipe goes on
        {"left", 2, "Swipe to Left", true},
        {"tap", 3, "Swipe Up", false},
        {"up", 3, "Swipe Up", true},
        {"tap", 4, "Swipe Down", false},
        {"down", 4, "Swipe Down", true},
        {"tap", 5, "Your Target is moving Quibbo to this Cake", true},
        {"tap", 6, "Collect Stars to Improve Your Score", true},
        {"tap", 7, "Ants Walk Back and Forth: Keep Clear!", true},
        {"tap", 8, "Be Careful Mixer It Can Hurt You", true},
        {"tap", 9, "Kettles Puff Hot Steam: Roll Past When It Stops!", true},
    };
    for (const Action& a : journey) {
        const std::string what = a.what;
        if (what == "tap") tap();
        if (what == "left") swipe(kLeft);
        if (what == "right") swipe(kRight);
        if (what == "up") swipe(kUp);
        if (what == "down") swipe(kDown);
        SCOPED_TRACE(what + " to card " + std::to_string(a.cardAfter));
        EXPECT_EQ(step(), a.cardAfter);
        EXPECT_EQ(manager().text->text, a.text);
        EXPECT_EQ(object("TapHint").activeSelf(), a.tapGoesOn);
    }
    EXPECT_EQ(scene(), "Tutorial");
    tap();
    EXPECT_EQ(store.savedInt(keys::kFirstTimePlay), 1);
    engine.step(1);
    EXPECT_EQ(scene(), "Levels1-10");
    EXPECT_EQ(GameManager::levelToPlay, 1) << "the tutorial leads into level 1";
}

TEST_F(Tutorial, OnlyTheSwipeAskedForAtItsStepCounts) {
    tap();
    tap();  // card 1 asks for right
    swipe(kUp);
    swipe(kLeft);
    EXPECT_FALSE(swipes().moveForward);
    EXPECT_FALSE(swipes().moveLeft);
    swipe(kRight);
    EXPECT_TRUE(swipes().moveRight);
    tap();
    ASSERT_EQ(step(), 2);
    swipe(kRight);
    EXPECT_FALSE(swipes().moveLeft) << "a right swipe at step 2 counts for nothing";
    EXPECT_NEAR(hero().z, 1.f, 0.05f) << "but every swipe moves the hero";
    EXPECT_NEAR(hero().x, -1.f, 0.05f);
}

// A swipe made while the hero rolls waits for the roll's end; the rest of a flick does not count.
TEST_F(Tutorial, ASwipeMadeMidRollWaitsForTheRollsEnd) {
    swipe(kLeft);  // room for two rolls to the right
    const glm::vec2 start{270.f, 555.f};
    engine.input().touchDown(0, start);
    engine.step(1);
    engine.input().touchMove(0, start + glm::vec2(25.f, 0.f));  // a swipe: the roll starts
    engine.step(1);
    engine.input().touchMove(0, start + glm::vec2(60.f, 0.f));  // the same flick going on
    engine.step(1);
    engine.input().touchUp(0, start + glm::vec2(60.f, 0.f));
    engine.step(1);
    engine.input().touchDown(0, start);  // a second swipe, still mid-roll
    engine.step(1);
    engine.input().touchMove(0, start + glm::vec2(25.f, 0.f));
    engine.step(1);
    ASSERT_TRUE(object("Quibbo").getComponent<Quibbo>()->rolling);
    engine.run(0.6);
    EXPECT_NEAR(hero().z, 1.f, 0.05f);
}

TEST_F(Tutorial, ATouchBegunDuringARollStartsItsOwnSwipe) {
    const glm::vec2 start{270.f, 555.f};
    engine.input().touchDown(0, start);
    engine.step(1);
    engine.input().touchMove(0, start + glm::vec2(25.f, 0.f));  // "right": the roll starts
    engine.step(1);
    engine.input().touchUp(0, start + glm::vec2(25.f, 0.f));
    engine.step(1);
    engine.input().touchDown(0, start + glm::vec2(25.f, 300.f));  // mid-roll, far above
    engine.step(1);
    engine.run(0.3);
    engine.input().touchMove(0, start + glm::vec2(-5.f, 300.f));  // "left" from where it began
    engine.step(1);
    engine.run(0.3);
    EXPECT_NEAR(hero().z, 0.f, 0.05f);
    EXPECT_NEAR(hero().x, 0.f, 0.05f);
}

TEST_F(Tutorial, TheHeroStaysOnItsTable) {
    for (glm::vec2 direction : {kRight, kRight, kUp, kUp, kUp}) swipe(direction);
    EXPECT_NEAR(hero().z, 1.f, 0.05f);
    EXPECT_NEAR(hero().x, -2.f, 0.05f);
}

TEST_F(Tutorial, CardsShowTheirObjectsAndMoveThePointer) {
    manager().instructionNumber = 4;
    swipes().moveBackword = true;
    tap();
    EXPECT_TRUE(shown("Cake"));
    EXPECT_FALSE(shown("Quibbo"));
    EXPECT_FALSE(swipes().enabled()) << "no more swipes from card 5 on";
    EXPECT_TRUE(shown("Pointer"));
    EXPECT_EQ(object("Pointer").transform().localPosition(), glm::vec3(-0.537f, 0.73f, 0.f));
    tap();
    EXPECT_FALSE(shown("Cake"));
    EXPECT_TRUE(shown("Stars"));
    tap();
    EXPECT_FALSE(shown("Stars"));
    EXPECT_TRUE(shown("Ant"));
    const glm::quat ant = qb::quatFromEuler({90.f, 90.f, 90.f});
    EXPECT_NEAR(std::abs(glm::dot(object("Pointer").transform().localRotation(), ant)), 1.f, 1e-5f);
    tap();
    EXPECT_TRUE(shown("Mixer"));
    EXPECT_FALSE(shown("Ant"));
    tap();
    EXPECT_FALSE(shown("Mixer"));
    EXPECT_TRUE(shown("Kettle"));
    EXPECT_EQ(object("Pointer").transform().localPosition(), glm::vec3(-0.134f, 0.73f, -0.03f));
}

TEST_F(Tutorial, PanelsShowAfterASecondAndAHalfAndTheStoryLeavesAtThirteen) {
    engine.run(1.4);
    EXPECT_FALSE(shown("InstPanel"));
    engine.run(0.2);
    EXPECT_TRUE(shown("InstPanel"));
    EXPECT_TRUE(shown("StoryPanel"));
    engine.run(11.2);
    EXPECT_TRUE(shown("StoryPanel"));
    engine.run(0.3);
    EXPECT_FALSE(shown("StoryPanel"));
    EXPECT_TRUE(shown("InstPanel"));
}

TEST_F(Tutorial, SkipEndsItAtAnyMoment) {
    engine.run(1.6);
    press("SkipButton");
    EXPECT_EQ(store.savedInt(keys::kFirstTimePlay), 1);
    EXPECT_EQ(scene(), "Levels1-10");
}

}  // namespace
}  // namespace quibbo::test
