// Rectangles from anchors, pivot, anchored position and size, through the canvas's scaling to
// the screen; rotation and scale about the pivot; resizes and moves made from outside.
#include <vector>

#include "ui_scene.h"

namespace qb {
namespace {

using test::UiTest;

// Coordinates here run into the thousands, where neighbouring floats lie about 0.0002 apart, so
// the tolerance is wider than for small numbers.
void expectNear(glm::vec2 actual, glm::vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

struct Placement {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    glm::vec2 bottomLeft, topRight;  // expected, in canvas units from the screen's bottom-left
};

TEST_F(UiTest, TheCanvasMatchesTheScreenHeightAndRectanglesFollowTheirAnchors) {
    ui.setScreenSize(UiSystem::kDefaultScreenSize);
    // Only the height sets the scale: 1110 pixels show 2810 canvas units, about 0.395 pixels a
    // unit. The width follows from it, 540 / s or about 1367 units.
    const float s = 1110.f / 2810.f;
    EXPECT_FLOAT_EQ(canvas.scaleFactor(), s);
    expectNear(canvas.size(), {540.f / s, 2810.f});
    expectNear(canvas.screenToCanvas({270.f, 1110.f}), {270.f / s, 2810.f});
    const float w = 540.f / s;

    // In the corner case the pivot lies at (w - 20, 2780), and a 200 × 100 size reaches left and
    // down from it to (w - 220, 2680). With stretched anchors the size is added to the span
    // between them, so -100 leaves a margin of 50 on each side.
    const std::vector<Placement> cases = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0.f, 0.f},
         {100.f, 100.f},
         {w / 2 - 50.f, 1355.f},
         {w / 2 + 50.f, 1455.f}},
        {"top-right corner",
         {1.f, 1.f},
         {1.f, 1.f},
         {1.f, 1.f},
         {-20.f, -30.f},
         {200.f, 100.f},
         {w - 220.f, 2680.f},
         {w - 20.f, 2780.f}},
        {"stretched with margins",
         {0.f, 0.f},
         {1.f, 1.f},
         {.5f, .5f},
         {0.f, 0.f},
         {-100.f, -100.f},
         {50.f, 50.f},
         {w - 50.f, 2760.f}},
        {"bar along the bottom",
         {0.f, 0.f},
         {1.f, 0.f},
         {.5f, 0.f},
         {0.f, 10.f},
         {0.f, 80.f},
         {0.f, 10.f},
         {w, 90.f}},
    };
    for (const Placement& c : cases) {
        SCOPED_TRACE(c.name);
        auto& rect =
            engine.createObject(c.name, &canvasObject.transform()).addComponent<RectTransform>();
        rect.setAnchors(c.anchorMin, c.anchorMax);
        rect.setPivot(c.pivot);
        rect.setSizeDelta(c.sizeDelta);
        rect.setAnchoredPosition(c.anchoredPosition);
        const ScreenQuad quad = rect.screenQuad();
        // Corner 0 is the bottom-left and corner 2 the top-right opposite it. The quad is in
        // screen pixels, hence the factor s on the expected canvas units.
        expectNear(quad.corners[0], c.bottomLeft * s);
        expectNear(quad.corners[2], c.topRight * s);
        EXPECT_TRUE(quad.contains((c.bottomLeft + c.topRight) * 0.5f * s));
        EXPECT_FALSE(quad.contains(c.bottomLeft * s - glm::vec2(1.f)));
    }
}

TEST_F(UiTest, RotationAndScaleTurnAboutThePivotDownTheHierarchy) {
    GameObject& parent = element("Parent", {684.f, 1405.f}, {400.f, 200.f});
    parent.transform().setLocalEulerAngles({0.f, 0.f, 90.f});
    parent.transform().setLocalScale({2.f, 2.f, 1.f});
    // The child is anchored to the parent's top-right corner and its anchored position is left
    // alone, so its centre should fall right on that corner.
    auto& child = engine.createObject("Child", &parent.transform()).addComponent<RectTransform>();
    child.setAnchors({1.f, 1.f}, {1.f, 1.f});
    child.setSizeDelta({100.f, 50.f});

    // The parent's top-right corner, 200 × 100 from its centre, doubled and turned a quarter
    // counter-clockwise.
    const ScreenQuad quad = child.screenQuad();
    // The corner offset (200, 100) doubles to (400, 200), and a quarter turn counter-clockwise
    // makes it (-200, 400). The size is measured along the child's own turned axes, so 100 × 50
    // becomes 200 × 100 with no swap of sides.
    expectNear(quad.center(), {684.f - 200.f, 1405.f + 400.f});
    expectNear(quad.size(), {200.f, 100.f});
    EXPECT_NEAR(quad.rotation(), 90.f, 1e-3f);
    // The way back undoes both steps: the screen offset (1, 2) turned a quarter clockwise is (2,
    // -1), and halved it is (1, -0.5), counted from the child's pivot.
    expectNear(child.screenToLocal({684.f - 200.f + 1.f, 1405.f + 400.f + 2.f}), {1.f, -0.5f});
}

TEST_F(UiTest, ElementsKeepToTheirAnchorsOnResizeAndTakeOverOutsideMoves) {
    auto& corner = *element("Corner", {0.f, 0.f}, {100.f, 100.f}).getComponent<RectTransform>();
    corner.setAnchors({1.f, 1.f}, {1.f, 1.f});
    corner.setAnchoredPosition({-50.f, -50.f});
    // At a height of 2810 pixels the scale is 1, so pixels and canvas units agree for the rest of
    // this test. Centred 50 in from the corner, the 100-unit square touches it exactly.
    ui.setScreenSize({2000.f, 2810.f});
    expectNear(corner.screenQuad().corners[2], {2000.f, 2810.f});

    // A move of the world position (as a tween makes) becomes the anchored position.
    corner.transform().setPosition({1500.f, 2000.f, 0.f});
    // The anchored position is the offset from the top-right anchor at (2000, 2810), which gives
    // (-500, -810).
    expectNear(corner.anchoredPosition(), {1500.f - 2000.f, 2000.f - 2810.f});
    // The offset taken over must survive the resize: the anchor moves to x = 1000 and the element
    // follows to 500, while its height of 2000 stays.
    ui.setScreenSize({1000.f, 2810.f});
    expectNear(corner.screenQuad().center(), {1000.f - 500.f, 2000.f});
}

}  // namespace
}  // namespace qb
