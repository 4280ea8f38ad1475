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

    // Pressed only while the finger is over it; but a finger that went away was a drag, and
    // its release back over the button clicks nothing.
    engine.input().touchDown(0, {200.f, 500.f});
    engine.step();
    EXPECT_TRUE(left.isPressed());
    engine.input().touchMove(0, {600.f, 500.f});
    engine.step();
    EXPECT_FALSE(left.isPressed());
    engine.input().touchMove(0, {205.f, 505.f});
    engine.step();
    EXPECT_TRUE(left.isPressed());
    engine.input().touchUp(0, {205.f, 505.f});
    engine.step();
    EXPECT_FALSE(left.isPressed());
    EXPECT_EQ(leftClicks, 0);
    EXPECT_EQ(rightClicks, 0);

    // A cancelled touch never clicks.
    engine.input().touchDown(0, {200.f, 500.f});
    engine.step();
    engine.input().touchCancel(0);
    engine.step();
    EXPECT_EQ(leftClicks, 0);
}

// A finger may tremble a little and still tap; one that slides past the slop swipes, even when
// it starts and ends on a button as wide as the screen.
TEST(TouchRoutingTest, ATouchThatStraysPastTheSlopClicksNothing) {
    struct Case {
        const char* name;
        glm::vec2 screen;
        std::vector<glm::vec2> path;  // from where the touch began, one frame each; the last lifts
        int clicks;
    };
    // A fiftieth of the short side: 10.8 px on a 540 × 1110 phone, 14.4 on a 1280 × 720 one.
    const std::vector<Case> cases = {
        {"a still tap", {540.f, 1110.f}, {{0.f, 0.f}}, 1},
        {"a tremble within the slop", {540.f, 1110.f}, {{6.f, -5.f}, {-7.f, 7.f}, {10.f, 0.f}}, 1},
        {"a slide just past it", {540.f, 1110.f}, {{11.f, 0.f}}, 0},
        {"a swipe across the button", {540.f, 1110.f}, {{20.f, 0.f}, {40.f, 0.f}, {80.f, 0.f}}, 0},
        {"out past the slop and back", {540.f, 1110.f}, {{0.f, 30.f}, {0.f, 0.f}}, 0},
        {"a wider slop on a wider short side", {1280.f, 720.f}, {{0.f, -14.f}}, 1},
        {"and past it there too", {1280.f, 720.f}, {{0.f, -15.f}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiScene t;
        t.ui.setScreenSize(c.screen);
        int clicks = 0;
        t.button("Wide", c.screen * 0.5f / t.canvas.scaleFactor(), t.canvas.size(), clicks);
        const glm::vec2 start = c.screen * 0.5f;
        t.engine.input().touchDown(0, start);
        t.engine.step();
        for (std::size_t i = 0; i + 1 < c.path.size(); ++i) {
            t.engine.input().touchMove(0, start + c.path[i]);
            t.engine.step();
        }
        t.engine.input().touchUp(0, start + c.path.back());
        t.engine.step();
        EXPECT_EQ(clicks, c.clicks);
    }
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
