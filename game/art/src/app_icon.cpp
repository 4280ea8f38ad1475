/*
 * Paints the icon back to front on a raster canvas, tile, face, eyes with cheeks, then mouth, and
 * hands the pixels out as straight-alpha bytes. Later shapes cover earlier ones, so the drawing
 * order matters.
 */
#include "game/art/app_icon.h"

#include "icon_drawings.h"
#include "palette.h"

namespace quibbo {

namespace {
using namespace qb::raster;

// Drawn on a 256-pixel grid, scaled to the size asked for.
Canvas drawIcon(int size) {
    // Positions, radii and widths are all multiplied by this, so at size 128 the 12-pixel margin
    // becomes 6.
    const float s = float(size) / 256.f;
    const auto at = [s](float x, float y) { return glm::vec2(x, y) * s; };
    Canvas canvas(size, size);
    const Shape tile = roundedRect(at(12.f, 12.f), at(244.f, 244.f), 52.f * s);
    canvas.fill(tile,
                Gradient{at(0.f, 12.f), at(0.f, 244.f), art::palette::kMint, art::palette::kTeal});
    const Shape hero = roundedRect(at(58.f, 62.f), at(198.f, 200.f), 34.f * s);
    art::drawCandy(canvas, hero, {art::rgb(0xffd869), art::palette::kHero, art::rgb(0xd98a14)},
                   7.f * s);
    for (const float x : {100.f, 156.f}) {
        canvas.fill(circle(at(x, 124.f), 13.f * s), art::palette::kInk);
        canvas.fill(circle(at(x + 4.f, 119.f), 4.5f * s), art::palette::kWhite);
        canvas.fill(circle(at(x + (x < 128.f ? -14.f : 14.f), 154.f), 11.f * s),
                    {art::palette::kBlush.r, art::palette::kBlush.g, art::palette::kBlush.b, 0.7f});
    }
    canvas.fill(arc(at(128.f, 146.f), 16.f * s, 0.5f, 2.64f, 6.f * s), art::palette::kInk);
    return canvas;
}
}  // namespace

std::vector<std::uint8_t> appIconPixels(int size) {
    return drawIcon(size).straightRgba8();
}

}  // namespace quibbo
