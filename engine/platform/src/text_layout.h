#pragma once
// Text layout: a string inside a rectangle, broken into lines and aligned (engine/ui's
// text_layout.h), as glyph boxes in the rectangle's own pixels (origin at its bottom-left, y up).

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/text_layout.h"

namespace qb::platform {

class GlyphAtlas;

struct PlacedGlyph {
    glm::vec2 min{0.f}, max{0.f};  // box in the rectangle's pixels
    glm::vec2 uvTopLeft{0.f}, uvBottomRight{0.f};
};

// False when the atlas filled up on the way: clear it and lay out again.
bool layoutText(std::u32string_view text, const TextBox& box, GlyphAtlas& atlas,
                std::vector<PlacedGlyph>& out);

}  // namespace qb::platform
