// The slider keeps its value within its limits, tells its listeners only of real changes, and
// follows a drag with its value, fill and handle.
#include <vector>

#include "engine/ui/slider.h"
#include "ui_scene.h"

namespace qb {
namespace {

using test::UiTest;

class SliderTest : public UiTest {
  protected:
    SliderTest() {
        // A 1000-unit track from x = 100 to 1100, with a fill area and a handle area inside.
        GameObject& track = element("Slider", {600.f, 500.f}, {1000.f, 40.f});
        track.addComponent<Image>();
        fill = &stretched("Fill", stretched("Fill Area", track).gameObject());
        handle = &stretched("Handle", stretched("Handle Area", track).gameObject());
        slider = &track.addComponent<Slider>();
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.addListener([this](float v) { changes.push_back(v); });
    }
    RectTransform& stretched(std::string name, GameObject& parent) {
        GameObject& o = element(std::move(name), {0.f, 0.f}, {0.f, 0.f}, &parent);
        auto& rect = *o.getComponent<RectTransform>();
        rect.setAnchors({0.f, 0.f}, {1.f, 1.f});
        return rect;
    }
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValueStaysWithinItsLimitsAndListenersHearOnlyRealChanges) {
    slider->setMaxValue(10.f);
    slider->setValue(25.f);
    slider->setValue(10.f);  // already there
    slider->setValue(-3.f);
    slider->setValueWithoutNotify(4.f);
    EXPECT_EQ(changes, (std::vector<float>{10.f, 0.f}));
    EXPECT_FLOAT_EQ(slider->value(), 4.f);

    // Narrower limits and whole numbers pull the value in and say so.
    slider->setMaxValue(2.f);
    slider->setMaxValue(5.f);
    slider->setValue(2.5f);
    slider->setWholeNumbers(true);
    slider->setValue(3.5f);
    EXPECT_EQ(changes, (std::vector<float>{10.f, 0.f, 2.f, 2.5f, 2.f, 4.f}));
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.8f);
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.8f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.8f);
    EXPECT_FLOAT_EQ(handle->anchorMax().x, 0.8f);
}

TEST_F(SliderTest, DraggingSetsTheValueAlongTheTrack) {
    engine.input().touchDown(0, {350.f, 500.f});
    engine.step();
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    engine.input().touchMove(0, {850.f, 700.f});  // off the track, still dragging
    engine.step();
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    engine.input().touchMove(0, {5000.f, 500.f});
    engine.step();
    engine.input().touchUp(0, {5000.f, 500.f});
    engine.step();
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.75f, 1.f}));
    // The fill's right edge and the handle's centre are where the finger let go, clamped.
    EXPECT_NEAR(fill->screenQuad().corners[2].x, 1100.f, 1e-3f);
    EXPECT_NEAR(handle->screenQuad().center().x, 1100.f, 1e-3f);

    slider->interactable = false;
    tap({350.f, 500.f});
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
}

}  // namespace
}  // namespace qb
