#pragma once
// Image: a sprite (by name) drawn over the element's rectangle, tinted by its colour.

#include <string>

#include <glm/vec4.hpp>

#include "engine/render/material.h"
#include "engine/ui/graphic.h"

namespace qb {

enum class ImageType {
    Simple,  // the sprite stretched over the rectangle
    Sliced,  // 9-slice: the borders keep their size, the middle stretches
    Filled,  // only fillAmount of the rectangle is drawn (bars, radial timers)
};

enum class FillMethod {
    Horizontal,  // from the left edge
    Vertical,    // from the bottom edge
    Radial360,   // clockwise from the top
};

class Image : public Behaviour<Image, Graphic> {
  public:
    std::string sprite;  // empty: a plain rectangle of the colour
    ImageType type = ImageType::Simple;
    glm::vec4 sliceBorders{0.f};  // Sliced: left, bottom, right, top, in canvas units
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.f;  // Filled: 0 to 1
    Material material;       // named float parameters for the renderer (glow, scroll...)
};

}  // namespace qb
