// The safe area: top elements are laid out and touched inside it; the canvas itself still
// covers the whole screen.
#include "ui_scene.h"

namespace qb {
namespace {

using test::UiTest;

TEST_F(UiTest, TopElementsKeepClearOfTheNotchAndTheHomeBar) {
    // Canvas units are pixels here (the screen is the reference resolution).
    GameObject& topBar = element("TopBar", {0.f, -50.f}, {200.f, 100.f});
    auto& rect = *topBar.getComponent<RectTransform>();
    rect.setAnchors({0.5f, 1.f}, {0.5f, 1.f});
    GameObject& full = layer("Full");
    int clicks = 0;
    button("BottomLeft", {100.f, 50.f}, {200.f, 100.f}, clicks);

    ui.setSafeArea({.top = 120.f, .bottom = 80.f, .left = 30.f, .right = -5.f});
    EXPECT_EQ(ui.safeArea(), (SafeAreaInsets{120.f, 80.f, 30.f, 0.f}));
    const float height = Canvas::kReferenceResolution.y;
    EXPECT_NEAR(rect.screenQuad().corners[1].y, height - 120.f, 1e-3f);
    const ScreenQuad whole = full.getComponent<RectTransform>()->screenQuad();
    EXPECT_NEAR(whole.corners[0].x, 30.f, 1e-3f);
    EXPECT_NEAR(whole.corners[0].y, 80.f, 1e-3f);
    EXPECT_NEAR(canvas.rect().size.y, height, 1e-3f) << "the canvas is still the whole screen";

    tap({50.f, 60.f});  // where the button was before: now the home bar
    EXPECT_EQ(clicks, 0);
    tap({60.f, 100.f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, InsetsTooBigForTheScreenAreNotApplied) {
    ui.setSafeArea({.top = 2000.f, .bottom = 600.f});
    EXPECT_NEAR(canvas.contentRect().size.y, Canvas::kReferenceResolution.y, 1e-3f);
    ui.setSafeArea({.top = 100.f});
    EXPECT_NEAR(canvas.contentRect().size.y, Canvas::kReferenceResolution.y - 100.f, 1e-3f);
}

}  // namespace
}  // namespace qb
