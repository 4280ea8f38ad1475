/*
 * Keeps a value within its limits and mirrors it in the anchors of the fill and handle. Setters
 * and touches all end in set(), which clamps, stores, redraws and then notifies. Touches get there
 * by way of setFromScreenPoint(), which turns a screen position into a share of the track.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace qb {

float Slider::normalizedValue() const {
    // Avoids dividing by zero. Limits in reverse order still work: from 10 to 0, a value of 7.5
    // gives -2.5 / -10 = 0.25.
    if (maxValue_ == minValue_) return 0.f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.f, 1.f);
}

void Slider::setMinValue(float min) {
    minValue_ = min;
    set(value_, true);
    // Needed even though set() redraws, because set() returns early on an unchanged value while
    // the share may differ: 5 is half of 0 to 10 but a quarter of 0 to 20.
    updateVisuals();
}

void Slider::setMaxValue(float max) {
    maxValue_ = max;
    set(value_, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    set(value_, true);
    updateVisuals();
}

void Slider::setValue(float value) {
    set(value, true);
}
void Slider::setValueWithoutNotify(float value) {
    set(value, false);
}
void Slider::setNormalizedValue(float normalized) {
    set(minValue_ + (maxValue_ - minValue_) * std::clamp(normalized, 0.f, 1.f), true);
}

float Slider::clampedValue(float value) const {
    // Limits set the wrong way round still give a range, as the slider shows one.
    float v = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers_) v = std::nearbyint(v);
    return v;
}

void Slider::set(float value, bool notify) {
    // NaN would pass through the clamp and differ from every stored value, so it is dropped here.
    if (std::isnan(value)) return;
    const float v = clampedValue(value);
    // Also keeps a drag quiet while it stays on the same whole number.
    if (v == value_) return;
    value_ = v;
    // Comes before the event, so listeners find the fill and handle already in place.
    updateVisuals();
    if (notify) onValueChanged.invoke(value_);
}

bool Slider::horizontal() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::updateVisuals() {
    const int axis = horizontal() ? 0 : 1;
    const float share = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        glm::vec2 min(0.f), max(1.f);
        // The fill grows from the starting end: a share of 0.3 spans 0 to 0.3, or 0.7 to 1 when
        // reversed.
        if (reversed())
            min[axis] = 1.f - share;
        else
            max[axis] = share;
        fill->setAnchors(min, max);
    }
    if (RectTransform* handle = handleRect.get()) {
        glm::vec2 min(0.f), max(1.f);
        // Both anchors meet along the axis, so the handle's length there comes from its sizeDelta
        // alone.
        min[axis] = max[axis] = reversed() ? 1.f - share : share;
        handle->setAnchors(min, max);
    }
}

void Slider::setFromScreenPoint(glm::vec2 screenPoint) {
    // The parent is measured rather than the part, whose own rectangle moves with the value.
    const RectTransform* area = nullptr;
    for (const RectTransform* part : {fillRect.get(), handleRect.get()})
        if (!area && part && part->transform().parent())
            area = part->transform().parent()->gameObject().getComponent<RectTransform>();
    if (!area) area = getComponent<RectTransform>();
    if (!area) return;
    const int axis = horizontal() ? 0 : 1;
    const UiRect r = area->localRect();
    if (r.size[axis] <= 0.f) return;
    // In an area from -100 to 100, a local position of 50 gives 0.75, or 0.25 when reversed.
    // Touches past an end give that end.
    float share =
        std::clamp((area->screenToLocal(screenPoint)[axis] - r.min[axis]) / r.size[axis], 0.f, 1.f);
    if (reversed()) share = 1.f - share;
    setNormalizedValue(share);
}

void Slider::onPointerDown(const PointerEvent& event) {
    Selectable::onPointerDown(event);
    if (isInteractable()) setFromScreenPoint(event.position);
}

void Slider::onDrag(const PointerEvent& event) {
    // Checked on every move, so a slider disabled during a drag stops following the finger.
    if (isInteractable()) setFromScreenPoint(event.position);
}

}  // namespace qb
