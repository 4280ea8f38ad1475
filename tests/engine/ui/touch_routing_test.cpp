// Which element a touch goes to: the top-most touch target, with layers, inactive parents and
// disabled buttons letting it through or swallowing it; clicks, pointer hooks and selection.
#include <functional>
#include <vector>

#include "engine/ui/pointer_listener.h"
#include "ui_scene.h"

namespace qb {
namespace {

using test::UiScene;
using test::UiTest;

// Two buttons on the same spot: `Below` first, then a `Cover` layer holding `Above`.
struct Overlap : UiScene {
    static constexpr glm::vec2 kSpot{400.f, 600.f};
    Overlap()
        : below(button("Below", kSpot, {200.f, 100.f}, belowClicks)),
          cover(layer("Cover")),
          above(button("Above", kSpot, {200.f, 100.f}, aboveClicks, &cover)) {}

    int belowClicks = 0;
    int aboveClicks = 0;
    // Members initialise in this order. Below is made before cover, which leaves the cover layer
    // as the later sibling and so on top, and cover must be bound before above's initialiser takes
    // its address as the parent.
    Button& below;
    GameObject& cover;
    Button& above;
};

// One change to the overlapping buttons and the clicks a single tap must then give each of them:
// 0, 0 means something swallowed the touch, 1, 0 that it fell through to Below.
struct OverlapCase {
    const char* name;
    std::function<void(Overlap&)> change;
    int belowClicks;
    int aboveClicks;
};

TEST(TouchRoutingTest, TheTopMostTargetTakesTheTouchUnlessItsLayerLetsItThrough) {
    const std::vector<OverlapCase> cases = {
        {"later sibling is on top", [](Overlap&) {}, 0, 1},
        {"disabled button swallows the touch", [](Overlap& t) { t.above.interactable = false; }, 0,
         0},
        {"non-interactable layer swallows the touch",
         [](Overlap& t) { t.cover.addComponent<LayerGroup>().interactable = false; }, 0, 0},
        {"layer that blocks no raycasts lets it through",
         [](Overlap& t) { t.cover.addComponent<LayerGroup>().blocksRaycasts = false; }, 1, 0},
        {"transparent layer still takes it",
         [](Overlap& t) { t.cover.addComponent<LayerGroup>().alpha = 0.f; }, 0, 1},
        {"inactive parent lets it through", [](Overlap& t) { t.cover.setActive(false); }, 1, 0},
        {"image that is no touch target lets it through",
         [](Overlap& t) { t.above.getComponent<Image>()->raycastTarget = false; }, 1, 0},
        {"button squeezed to nothing lets it through",
         [](Overlap& t) {
             t.above.transform().setLocalScale({0.f, 0.f, 1.f});
         },
         1, 0},
        {"a plain panel drawn above swallows it",
         [](Overlap& t) {
             // The cover's rectangle is the whole canvas, so kSpot is the same point inside it.
             // The panel is made after Above, hence drawn over it, and has an Image but no button
             // to count a click.
             t.element("Panel", Overlap::kSpot, {50.f, 50.f}, &t.cover).addComponent<Image>();
         },
         0, 0},
        {"the button's own label passes it up to the button",
         [](Overlap& t) {
             // Positions count from the parent's bottom-left, so (100, 50) in a 200 by 100 button
             // is its centre, right on kSpot.
             t.element("Label", {100.f, 50.f}, {50.f, 50.f}, &t.above.gameObject())
                 .addComponent<Image>();
         },
         0, 1},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Overlap t;
        c.change(t);
        t.tap(Overlap::kSpot);
        EXPECT_EQ(t.belowClicks, c.belowClicks);
        EXPECT_EQ(t.aboveClicks, c.aboveClicks);
    }
}

TEST_F(UiTest, AClickNeedsTheTouchToEndOnTheElementItBeganOn) {
    int leftClicks = 0, rightClicks = 0;
    Button& left = button("Left", {200.f, 500.f}, {200.f, 200.f}, leftClicks);
    button("Right", {600.f, 500.f}, {200.f, 200.f}, rightClicks);

    tap({200.f, 500.f}, {600.f, 500.f});
    EXPECT_EQ(leftClicks + rightClicks, 0);

    // Pressed only while the finger is over it; back over it, the release clicks.
    engine.input().touchDown(0, {200.f, 500.f});
    engine.step();
    EXPECT_TRUE(left.isPressed());
    engine.input().touchMove(0, {600.f, 500.f});
    engine.step();
    EXPECT_FALSE(left.isPressed());
    // Left spans 100 to 300 across and 400 to 600 up, so (210, 510) is on it though not where the
    // touch began: the element counts, not the point.
    engine.input().touchMove(0, {210.f, 510.f});
    engine.step();
    EXPECT_TRUE(left.isPressed());
    engine.input().touchUp(0, {210.f, 510.f});
    engine.step();
    EXPECT_FALSE(left.isPressed());
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 0);

    // A cancelled touch never clicks.
    engine.input().touchDown(0, {200.f, 500.f});
    engine.step();
    engine.input().touchCancel(0);
    engine.step();
    EXPECT_EQ(leftClicks, 1);
}

// Writes each hook it hears into a list the test owns. Set calls before the first touch, as the
// hooks write through it directly.
struct PointerLog : Behaviour<PointerLog>, PointerListener {
    std::vector<std::string>* calls = nullptr;
    void onPointerDown(const PointerEvent&) override { calls->push_back("down"); }
    void onDrag(const PointerEvent& e) override {
        // The cast drops any fraction, and only sideways movement is logged: 300 to 320 gives
        // "drag 20".
        calls->push_back("drag " + std::to_string(static_cast<int>(e.delta.x)));
    }
    void onPointerUp(const PointerEvent&) override { calls->push_back("up"); }
    void onPointerClick(const PointerEvent&) override { calls->push_back("click"); }
};

TEST_F(UiTest, PointerHooksReachTheNearestListenerAboveTheTarget) {
    std::vector<std::string> calls;
    GameObject& crane = element("Crane", {300.f, 300.f}, {200.f, 200.f});
    crane.addComponent<PointerLog>().calls = &calls;
    // The crane has no Image, so its touches come through the picture. The crane's bottom-left is
    // (200, 200), which puts the picture at 250 to 350 both ways: both ends of the first tap are
    // on it, while (220, 220) is on the crane alone.
    element("Picture", {100.f, 100.f}, {100.f, 100.f}, &crane).addComponent<Image>();

    tap({300.f, 300.f}, {320.f, 300.f});
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "drag 20", "up", "click"}));

    // Outside the picture there is no touch target, so the crane hears nothing.
    calls.clear();
    tap({220.f, 220.f});
    EXPECT_TRUE(calls.empty());
}

TEST_F(UiTest, TheSelectionIsTheLastInteractableButtonPressed) {
    int clicks = 0;
    Button& first = button("First", {200.f, 200.f}, {100.f, 100.f}, clicks);
    Button& second = button("Second", {600.f, 200.f}, {100.f, 100.f}, clicks);
    GameObject* selectedAtClick = nullptr;
    // Reads the selection during the click itself, which shows that it has moved to the button by
    // the time its listeners run.
    second.onClick.addListener([&] { selectedAtClick = ui.currentSelected(); });

    tap({200.f, 200.f});
    EXPECT_EQ(ui.currentSelected(), &first.gameObject());
    tap({600.f, 200.f});
    EXPECT_EQ(selectedAtClick, &second.gameObject());

    // Pressing the selection again after it was disabled keeps it; anything else clears it.
    second.interactable = false;
    tap({600.f, 200.f});
    EXPECT_EQ(ui.currentSelected(), &second.gameObject());
    tap({1000.f, 2000.f});
    EXPECT_EQ(ui.currentSelected(), nullptr);
}

}  // namespace
}  // namespace qb
