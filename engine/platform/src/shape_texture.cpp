/*
 * Rasterises one white disc and hands out two sets of uvs into it, so flat and round shapes can
 * share a texture and take their tint from the vertex colour.
 */
#include "shape_texture.h"

#include "engine/render/canvas_raster.h"

namespace qb::platform {

ShapeTexture makeShapeTexture() {
    constexpr int kSide = 64;
    raster::Canvas canvas(kSide, kSide);
    // Radius 31 in a square of 64 leaves a margin of one texel, so the soft edge is not cut off.
    canvas.fill(raster::circle({kSide / 2.f, kSide / 2.f}, kSide / 2.f - 1.f), glm::vec4(1.f));
    const std::vector<std::uint8_t> pixels = canvas.rgba8();
    ShapeTexture shapes;
    shapes.texture = Texture(kSide, kSide, pixels.data(), true);
    const glm::vec2 centre(0.5f);
    shapes.solid = {centre, centre, centre, centre};
    shapes.disc = {glm::vec2(0.f, 1.f), glm::vec2(0.f, 0.f), glm::vec2(1.f, 0.f),
                   glm::vec2(1.f, 1.f)};
    return shapes;
}

}  // namespace qb::platform
