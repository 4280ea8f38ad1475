// The confirm key presses the selection, else the default button on top that is on offer; the
// back key presses the way back of the panel on top, else does what the scene says.
#include "engine/ui/back_action.h"
#include "ui_scene.h"

namespace qb {
namespace {

using test::UiTest;

TEST_F(UiTest, ReturnPressesTheSelectionElseTheDefaultButtonOnTop) {
    int play = 0, next = 0, offscreen = 0, other = 0;
    Button& playButton = button("Play", {300.f, 300.f}, {200.f, 100.f}, play);
    playButton.isDefault = true;
    Button& nextButton = button("Next", {300.f, 600.f}, {200.f, 100.f}, next);
    nextButton.isDefault = true;
    button("SlidOff", {-900.f, 600.f}, {200.f, 100.f}, offscreen).isDefault = true;
    button("Other", {300.f, 900.f}, {200.f, 100.f}, other);
    const auto pressReturn = [&] {
        engine.input().keyDown(Key::Return);
        engine.step();
        engine.input().keyUp(Key::Return);
        engine.step();
    };

    pressReturn();
    EXPECT_EQ(next, 1) << "the later default is on top";
    nextButton.interactable = false;
    pressReturn();
    EXPECT_EQ(play, 1);
    tap({300.f, 900.f});  // selects Other
    pressReturn();
    EXPECT_EQ(other, 2);
    EXPECT_EQ(offscreen, 0);
    EXPECT_EQ(next, 1);
}

// A key press, sampled in one frame and released in the next.
void press(test::UiScene& scene, Key key) {
    scene.engine.input().keyDown(key);
    scene.engine.step();
    scene.engine.input().keyUp(key);
    scene.engine.step();
}

TEST_F(UiTest, EscapeClosesThePanelOnTopElseDoesWhatTheSceneSays) {
    int pause = 0, resume = 0, scene = 0;
    button("Pause", {1200.f, 2700.f}, {150.f, 150.f}, pause).isCancel = true;
    GameObject& panel = layer("Panel");
    panel.addComponent<Image>();  // the panel's dim layer takes the taps behind it
    button("Resume", {684.f, 1400.f}, {500.f, 200.f}, resume, &panel).isCancel = true;
    GameObject& away = engine.createObject("Back");
    away.addComponent<BackAction>().onBack.addListener([&] { ++scene; });

    press(*this, Key::Escape);
    EXPECT_EQ(resume, 1) << "the open panel's way back";
    EXPECT_EQ(pause, 0) << "the button under the panel's dim layer is not on offer";
    panel.setActive(false);
    press(*this, Key::Escape);
    EXPECT_EQ(pause, 1);
    engine.find("Pause")->setActive(false);
    press(*this, Key::Escape);
    EXPECT_EQ(scene, 1) << "no panel offers a way back: the scene's own";
    away.setActive(false);
    press(*this, Key::Escape);
    EXPECT_EQ(scene + pause + resume, 3) << "nothing to do";
}

}  // namespace
}  // namespace qb
