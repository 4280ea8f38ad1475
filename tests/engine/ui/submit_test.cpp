// The confirm key presses the selection, else the default button on top that is on offer.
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

}  // namespace
}  // namespace qb
