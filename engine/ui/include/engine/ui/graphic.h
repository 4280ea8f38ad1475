#pragma once
// Graphic: what Image and Text share. A graphic draws its object's RectTransform rectangle
// and, when raycastTarget is set, is a touch target: a touch that begins on the top-most
// target goes to the nearest object at or above it that listens for touches (a Button, a
// Slider, any PointerListener), see ui_system.h.

#include <glm/vec4.hpp>

#include "engine/core/component.h"

namespace qb {

class Graphic : public Component {
  public:
    glm::vec4 colour{1.f};  // RGBA, 0 to 1; alpha multiplies with the layer groups above
    bool raycastTarget = true;
};

}  // namespace qb
