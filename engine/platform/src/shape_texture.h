#pragma once
// ShapeTexture: a small premultiplied texture with a solid area and a soft-edged disc, for
// what is drawn without a sprite (plain rectangles, skeleton bones and joints).

#include <array>

#include <glm/vec2.hpp>

#include "texture.h"

namespace qb::platform {

struct ShapeTexture {
    Texture texture;
    // Every corner on one texel inside the disc: a solid colour.
    std::array<glm::vec2, 4> solid;
    // The disc over the whole quad, corners bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec2, 4> disc;
};

ShapeTexture makeShapeTexture();

}  // namespace qb::platform
