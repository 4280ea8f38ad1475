// The draw list: what the renderer gets, in order, with colours that carry the layer groups'
// alpha and the buttons' state.
#include <vector>

#include "engine/ui/text.h"
#include "engine/ui/ui_draw_list.h"
#include "ui_scene.h"

namespace qb {
namespace {

using test::UiTest;

// An item without a sprite is listed by its text, so images and labels can be checked for order in
// one list of strings.
std::vector<std::string> spritesOf(const std::vector<UiDrawItem>& items) {
    std::vector<std::string> sprites;
    for (const UiDrawItem& item : items)
        sprites.push_back(item.sprite.empty() ? item.text : item.sprite);
    return sprites;
}

TEST_F(UiTest, DrawListIsInDrawOrderWithLayerAlphaAndButtonState) {
    GameObject& panel = layer("Panel");
    auto& outer = panel.addComponent<LayerGroup>();
    outer.alpha = 0.5f;
    panel.addComponent<Image>().sprite = "panel";

    // A group inside a group: their alphas multiply to 0.5 × 0.5 = 0.25. The frame's own 0.8 then
    // ends at 0.2, and the label's at 0.25.
    GameObject& inner = element("Inner", {300.f, 300.f}, {200.f, 200.f}, &panel);
    inner.addComponent<LayerGroup>().alpha = 0.5f;
    auto& sliced = inner.addComponent<Image>();
    sliced.sprite = "frame";
    sliced.type = ImageType::Sliced;
    sliced.sliceBorders = {10.f, 20.f, 10.f, 20.f};
    sliced.colour = {1.f, 0.f, 0.f, 0.8f};
    auto& label = element("Label", {100.f, 100.f}, {200.f, 50.f}, &inner).addComponent<Text>();
    label.text = "Level 7";
    label.fontSize = 60.f;

    int clicks = 0;
    Button& play = button("Play", {900.f, 300.f}, {200.f, 100.f}, clicks);
    play.getComponent<Image>()->sprite = "button";
    // Neither this fully transparent image nor the inactive one below may appear in the list,
    // which therefore holds four items.
    element("Hidden", {900.f, 900.f}, {10.f, 10.f}).addComponent<Image>().colour.a = 0.f;
    GameObject& off = element("Off", {900.f, 900.f}, {10.f, 10.f});
    off.addComponent<Image>().sprite = "off";
    off.setActive(false);

    // Half the reference resolution gives a scale of 0.5, and everything measured in canvas units
    // has to follow: the border of 20 becomes 10, the width of 200 becomes 100 and the font size
    // of 60 becomes 30.
    ui.setScreenSize(Canvas::kReferenceResolution * 0.5f);
    std::vector<UiDrawItem> items = buildUiDrawList(engine);
    ASSERT_EQ(spritesOf(items), (std::vector<std::string>{"panel", "frame", "Level 7", "button"}));
    EXPECT_FLOAT_EQ(items[0].colour.a, 0.5f);
    EXPECT_FLOAT_EQ(items[1].colour.a, 0.8f * 0.25f);
    EXPECT_FLOAT_EQ(items[1].colour.r, 1.f);
    // Pixels are half the canvas units on this screen.
    EXPECT_EQ(items[1].imageType, ImageType::Sliced);
    EXPECT_FLOAT_EQ(items[1].borders.y, 10.f);
    EXPECT_FLOAT_EQ(items[1].size.x, 100.f);
    EXPECT_EQ(items[2].kind, UiDrawKind::Text);
    EXPECT_FLOAT_EQ(items[2].fontSize, 30.f);
    EXPECT_FLOAT_EQ(items[2].colour.a, 0.25f);
    EXPECT_FALSE(items[3].pressed);

    // Held down: pressed and tinted; not interactable: disabled and tinted.
    engine.input().touchDown(0, {450.f, 150.f});
    engine.step();
    items = buildUiDrawList(engine);
    EXPECT_TRUE(items[3].pressed);
    // The tint arrives unchanged because the button stands outside the panel and no layer group's
    // alpha applies to it.
    EXPECT_EQ(items[3].colour, play.pressedTint);
    // The finger is still down, but a button that is not interactable counts as disabled and no
    // longer as pressed. No step is needed in between, as building the list picks up the change.
    play.interactable = false;
    items = buildUiDrawList(engine);
    EXPECT_FALSE(items[3].pressed);
    EXPECT_TRUE(items[3].disabled);
    EXPECT_EQ(items[3].colour, play.disabledTint);
}

TEST_F(UiTest, AWobblingImageCarriesItsTextsWithItAndTheRestStaysStill) {
    GameObject& bubble = element("Bubble", {500.f, 500.f}, {300.f, 200.f});
    // The wobble is set on the bubble's image material alone. The letter has none of its own and
    // must receive it from the image above it.
    bubble.addComponent<Image>().material.setFloat(kLiquidWobble, 1.5f);
    element("Letter", {150.f, 100.f}, {100.f, 100.f}, &bubble).addComponent<Text>().text = "Q";
    element("Still", {900.f, 500.f}, {100.f, 100.f}).addComponent<Image>();
    const std::vector<UiDrawItem> items = buildUiDrawList(engine);
    ASSERT_EQ(items.size(), 3u);
    // Items 0 and 1 are the bubble and its letter. Both carry the bubble's centre and its larger
    // side, 300 of 300 × 200, so that they move as one; the letter's own 100 would bend it
    // differently.
    for (int i : {0, 1}) {
        EXPECT_FLOAT_EQ(items[i].wobble, 1.5f) << i;
        EXPECT_NEAR(items[i].wobbleCentre.x, 500.f, 1e-3f);
        EXPECT_NEAR(items[i].wobbleCentre.y, 500.f, 1e-3f);
        EXPECT_FLOAT_EQ(items[i].wobbleSize, 300.f) << "the image's larger side, for both";
    }
    EXPECT_EQ(items[2].wobble, 0.f);
}

}  // namespace
}  // namespace qb
