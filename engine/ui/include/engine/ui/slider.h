#pragma once
// Slider: a value between a minimum and a maximum, shown by a fill and a handle and set by
// dragging.
//
// The value is always kept within [minValue, maxValue] (and rounded, halves to even, with
// wholeNumbers); changing the limits or the switch brings it back in. onValueChanged runs with
// the new value whenever the value really changes, by a set or by a drag; setValueWithoutNotify
// changes it silently. The fill's anchors span the value's share of the slider along its
// direction, the handle's anchors sit at that share; both follow every change.
// A touch that begins on the slider (or on its fill or handle) sets the value from its place
// along the fill's parent rectangle (else the handle's parent, else the slider's own) and
// keeps setting it while it moves, when the slider is interactable.

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace qb {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Behaviour<Slider, Selectable> {
  public:
    Ref<RectTransform> fillRect;    // may be absent
    Ref<RectTransform> handleRect;  // may be absent
    SliderDirection direction = SliderDirection::LeftToRight;
    UiEvent<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    float value() const { return value_; }
    float normalizedValue() const;  // 0 at the minimum, 1 at the maximum (0 when they meet)
    void setMinValue(float min);
    void setMaxValue(float max);
    void setWholeNumbers(bool whole);
    void setValue(float value);
    void setNormalizedValue(float normalized);
    void setValueWithoutNotify(float value);

    // The fill and handle are placed again here too: a scene may set them after the value.
    void onEnable() override { updateVisuals(); }
    void start() override { updateVisuals(); }
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;

  private:
    void set(float value, bool notify);
    float clampedValue(float value) const;
    void updateVisuals();
    void setFromScreenPoint(glm::vec2 screenPoint);
    bool horizontal() const;
    bool reversed() const;

    float minValue_ = 0.f;
    float maxValue_ = 1.f;
    bool wholeNumbers_ = false;
    float value_ = 0.f;
};

}  // namespace qb
