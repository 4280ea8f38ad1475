// What the script runner asks: press an element through the real touch routing, read texts and
// interactable states by name.
#include "engine/ui/ui_script.h"
#include "engine/ui/text.h"
#include "ui_scene.h"

namespace qb {
namespace {

using test::UiTest;

TEST_F(UiTest, PressElementTapsItsCentreThroughTheTouchRouting) {
    int clicks = 0;
    Button& play = button("Play", {300.f, 300.f}, {200.f, 100.f}, clicks);
    // Only the caption holds a Text, so textOf on the button has to look in its children.
    auto& label =
        element("Caption", {100.f, 50.f}, {100.f, 40.f}, &play.gameObject()).addComponent<Text>();
    label.text = "Play";

    // An empty string means the press was accepted. The touch then plays out as the engine steps,
    // so the clicks are read two frames later.
    EXPECT_EQ(pressElement(engine, "Play"), "");
    engine.step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(textOf(engine, "Play"), "Play");
    EXPECT_EQ(interactableOf(engine, "Play"), true);
    EXPECT_EQ(interactableOf(engine, "Caption"), std::nullopt);

    GameObject& popup = layer("Popup");
    popup.addComponent<Image>();
    EXPECT_EQ(pressElement(engine, "Play"),
              "UI element 'Play' is covered by 'Popup' at (300, 300)");
    popup.addComponent<LayerGroup>().interactable = false;
    popup.transform().setAsFirstSibling();
    // The button itself is still interactable; the false comes from the layer group now above it.
    play.transform().setParent(&popup.transform());
    EXPECT_EQ(interactableOf(engine, "Play"), false);

    popup.setActive(false);
    EXPECT_EQ(pressElement(engine, "Play"), "no active UI element named 'Play'");
    EXPECT_EQ(textOf(engine, "Play"), std::nullopt);
    // Stepping again shows that neither refused press left a touch behind to click later.
    engine.step(2);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace qb
