// The arrow keys move a visible selection between the buttons on offer; Return presses it.
#include "engine/ui/ui_draw_list.h"
#include "ui_scene.h"

namespace qb {
namespace {

using test::UiTest;

void press(test::UiScene& scene, Key key) {
    scene.engine.input().keyDown(key);
    scene.engine.step();
    scene.engine.input().keyUp(key);
    scene.engine.step();
}

std::string selected(const UiSystem& ui) {
    const GameObject* shown = ui.shownSelection();
    return shown ? shown->name() : "(none)";
}

int framedItems(const Engine& engine) {
    int bars = 0;
    for (const UiDrawItem& item : buildUiDrawList(engine))
        if (item.colour == kSelectionColour) ++bars;
    return bars;
}

// A menu of two rows, as the start scene's: Play wide on top, three round buttons below it.
TEST_F(UiTest, ArrowsWalkTheMenuFromItsMainChoiceAndReturnPressesTheSelection) {
    int play = 0, a = 0, b = 0, c = 0;
    button("Play", {684.f, 1600.f}, {700.f, 220.f}, play).isDefault = true;
    button("A", {384.f, 1200.f}, {200.f, 200.f}, a);
    button("B", {684.f, 1180.f}, {200.f, 200.f}, b);
    button("C", {984.f, 1200.f}, {200.f, 200.f}, c);
    EXPECT_EQ(framedItems(engine), 0);

    const struct {
        Key arrow;
        const char* then;
    } steps[] = {
        {Key::Down, "Play"},  // the first press shows the selection where it starts
        {Key::Down, "B"},     // in line before aside
        {Key::Left, "A"},    {Key::Left, "A"},  // nothing further that way
        {Key::Right, "B"},   {Key::Right, "C"}, {Key::Up, "Play"},
    };
    for (const auto& step : steps) {
        press(*this, step.arrow);
        EXPECT_EQ(selected(ui), step.then);
    }
    EXPECT_EQ(framedItems(engine), 4) << "four bars frame the selection";
    press(*this, Key::Down);
    press(*this, Key::Return);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(play, 0);

    tap({384.f, 1200.f});
    EXPECT_EQ(a, 1);
    EXPECT_EQ(selected(ui), "(none)") << "a touch hides the keys' selection";
    EXPECT_EQ(framedItems(engine), 0);
}

TEST_F(UiTest, ArrowsLeaveAGameWithOnlyItsPauseButtonToSteer) {
    int pause = 0, resume = 0, home = 0;
    button("Pause", {1200.f, 2700.f}, {150.f, 150.f}, pause);
    press(*this, Key::Up);
    EXPECT_EQ(selected(ui), "(none)");

    // A panel comes: its buttons are on offer, the pause button under its dim layer is not.
    GameObject& panel = layer("Panel");
    panel.addComponent<Image>();
    button("Resume", {684.f, 1500.f}, {500.f, 200.f}, resume, &panel).isDefault = true;
    button("Home", {684.f, 1200.f}, {500.f, 200.f}, home, &panel);
    press(*this, Key::Up);
    press(*this, Key::Up);
    EXPECT_EQ(selected(ui), "Resume");
    press(*this, Key::Down);
    EXPECT_EQ(selected(ui), "Home");
    panel.setActive(false);
    EXPECT_EQ(selected(ui), "(none)") << "its panel went";
    press(*this, Key::Return);
    EXPECT_EQ(home + resume + pause, 0) << "nothing on offer is the main choice";
}

}  // namespace
}  // namespace qb
