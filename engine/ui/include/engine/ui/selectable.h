#pragma once
// Selectable: what Button and Slider share: the interactable switch, the selection, and the
// tint of the target graphic for the pressed and disabled looks.
//
// A selectable is interactable when its own switch is on and every enabled LayerGroup at or
// above it is interactable. A non-interactable one still takes the touches that land on it
// (nothing below it sees them) but does nothing with them. Pressing an interactable
// selectable makes it the UI system's current selection.

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_listener.h"

namespace qb {

class Selectable : public Component, public PointerListener {
  public:
    bool interactable = true;
    // The graphic that shows the state; none: the first Graphic on this object.
    Ref<Graphic> targetGraphic;
    // Multiplied with the target graphic's colour in the draw list.
    glm::vec4 normalTint{1.f};
    glm::vec4 pressedTint{0.784f, 0.784f, 0.784f, 1.f};
    glm::vec4 disabledTint{0.784f, 0.784f, 0.784f, 0.502f};

    bool isInteractable() const;  // the switch combined with the layer groups above
    // Held down by a touch that is over it now (what the pressed look shows).
    bool isPressed() const;
    Graphic* resolvedTargetGraphic() const;
    glm::vec4 currentTint() const;

    void onPointerDown(const PointerEvent& event) override;
};

}  // namespace qb
