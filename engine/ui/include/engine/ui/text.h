#pragma once
// Text: a string laid out inside the element's rectangle.

#include <string>

#include "engine/ui/graphic.h"

namespace qb {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Behaviour<Text, Graphic> {
  public:
    std::string text;       // UTF-8; "\n" breaks lines
    float fontSize = 40.f;  // line height in canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // break lines at the rectangle's width (else they run over)
};

}  // namespace qb
