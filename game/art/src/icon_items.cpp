// Coloured items: stars, coin, lock and video mark, and the candy style they are drawn in.
#include <numbers>
#include <vector>

#include "icon_drawings.h"
#include "outlines.h"
#include "palette.h"

namespace quibbo::art {
namespace {

using namespace qb::raster;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr glm::vec2 kCentre{64.f, 64.f};

// The roundings are fractions of the radius, so the star keeps its proportions at each size: a
// radius of 62 gives tip arcs of about 9.9 and inner arcs of 6.2.
Shape starShape(glm::vec2 centre, float radius) {
    std::vector<glm::vec2> points;
    for (const glm::vec2& p : starOutline(radius, 0.5f, 0.16f, 0.1f))
        points.push_back(centre + glm::vec2(p.x, -p.y));  // the outline is y-up
    return polygon(std::move(points));
}

}  // namespace

// Paints from back to front, each layer covering part of the one before: shadow, rim, body, gloss.
// The rim is a full grown copy of the body, so only a band rimWidth wide stays visible. The canvas
// therefore needs rimWidth of room around the body, and more below it for the shadow.
void drawCandy(Canvas& canvas, const Shape& body, const CandyColours& colours, float rimWidth) {
    canvas.shadow(grow(body, rimWidth), {0.f, 0.f, 0.f, 0.3f}, 3.f, {0.f, 5.f});
    canvas.fill(grow(body, rimWidth), colours.rim);
    canvas.fill(body, Gradient{{0.f, body.min.y}, {0.f, body.max.y}, colours.top, colours.bottom});
    // Gloss: the top of the body, inset a little and brightened.
    const float height = body.max.y - body.min.y;
    // The rectangle starts a whole body height above the body, so its upper corners never show and
    // only the lower ones round off the gloss. For the coin, 94 high from y = 13, the gloss ends
    // near y = 55.
    const Shape upper = roundedRect(body.min - glm::vec2(0.f, height),
                                    {body.max.x, body.min.y + height * 0.45f}, height * 0.3f);
    canvas.fill(intersect(grow(body, -rimWidth * 0.8f), upper), {1.f, 1.f, 1.f, 0.32f});
}

Canvas starFilledIcon() {
    Canvas canvas(128, 128);
    // The rounded top tip reaches about 49.5 above the centre, the lower tips about 42 below it.
    // Dropping the centre by 4 puts the body between roughly 18.5 and 110, balanced in the 128
    // canvas.
    drawCandy(canvas, starShape(kCentre + glm::vec2(0.f, 4.f), 62.f),
              {rgb(0xffe46b), rgb(0xffb31a), rgb(0xd9760a)}, 5.f);
    return canvas;
}

// Shares its centre, radius and rim width with starFilledIcon, so swapping the two does not move
// the edge. Change them together.
Canvas starEmptyIcon() {
    Canvas canvas(128, 128);
    const Shape star = starShape(kCentre + glm::vec2(0.f, 4.f), 62.f);
    canvas.fill(grow(star, 5.f), rgb(0x8e86a8));
    // Sunk in: darker at the top, as if the rim shaded it.
    canvas.fill(star, Gradient{{0.f, star.min.y}, {0.f, star.max.y}, rgb(0xaaa2c2), rgb(0xd2cce0)});
    // Taking away a copy moved 5 down leaves slivers along the upper edges only, which read as the
    // rim's shade.
    canvas.fill(subtract(star, translated(star, {0.f, 5.f})), {0.25f, 0.2f, 0.35f, 0.35f}, 1.5f);
    return canvas;
}

Canvas coinIcon() {
    Canvas canvas(128, 128);
    // Raised by 4 because the shadow needs room below: 60 + 47 + 6 of rim + 5 of offset reaches
    // 118.
    const glm::vec2 centre = kCentre - glm::vec2(0.f, 4.f);
    const Shape coin = circle(centre, 47.f);
    drawCandy(canvas, coin, {rgb(0xffe47a), rgb(0xffb81f), rgb(0xd0860a)}, 6.f);
    canvas.fill(ring(centre, 37.f, 4.f), rgb(0xeaa012));
    // The darker star lies 2 lower and is painted first, so it shows only as a lower edge under
    // the bright one.
    canvas.fill(starShape(centre + glm::vec2(0.f, 2.f), 29.f), rgb(0xf0a516));
    canvas.fill(starShape(centre, 29.f), rgb(0xffd451));
    return canvas;
}

Canvas lockIcon() {
    Canvas canvas(128, 128);
    // With y pointing down, the angles from pi to 2 pi pass over the top, from (40, 48) to (88,
    // 48), exactly where the two legs begin. The legs run to y = 66, past the body's top at 56, so
    // the body must be painted later to hide their ends.
    const Shape shackle = unite(arc({64.f, 48.f}, 24.f, kPi, 2.f * kPi, 14.f),
                                unite(segment({40.f, 48.f}, {40.f, 66.f}, 14.f),
                                      segment({88.f, 48.f}, {88.f, 66.f}, 14.f)));
    canvas.shadow(grow(shackle, 4.f), {0.f, 0.f, 0.f, 0.3f}, 3.f, {0.f, 5.f});
    canvas.fill(grow(shackle, 4.f), rgb(0x6d7789));
    canvas.fill(shackle, Gradient{{0.f, 24.f}, {0.f, 66.f}, rgb(0xeef2f7), rgb(0xa3adbd)});
    const Shape body = roundedRect({26.f, 56.f}, {102.f, 108.f}, 14.f);
    drawCandy(canvas, body, {rgb(0xffd86b), rgb(0xf5a41c), rgb(0xc9780c)}, 5.f);
    const Shape keyhole =
        unite(circle({64.f, 77.f}, 8.f), roundedRect({60.f, 78.f}, {68.f, 95.f}, 4.f));
    canvas.fill(keyhole, rgb(0x8a520e));
    return canvas;
}

// What a video ad looks like everywhere: a red screen with a play sign.
Canvas videoIcon() {
    Canvas canvas(128, 128);
    const Shape screen = roundedRect({14.f, 28.f}, {114.f, 100.f}, 18.f);
    drawCandy(canvas, screen, {rgb(0xff6b6b), rgb(0xe8363f), rgb(0xa81d2a)}, 5.f);
    canvas.fill(roundTriangle({52.f, 44.f}, {84.f, 64.f}, {52.f, 84.f}, 5.f), rgb(0xffffff));
    return canvas;
}

}  // namespace quibbo::art

namespace quibbo::art {

// The seventh calendar tile's three faces: 9-sliced candy frames in their own colours (shown
// untinted), gold-rimmed while the prize waits, muted while it is a later day.
Canvas bigPrizeTile(BigPrizeLook look) {
    using namespace qb::raster;
    Canvas canvas(192, 192);
    // One body serves all three looks, so a tile keeps its place when its look changes. The margin
    // is 24 above and 36 below, which leaves the drop shadow its room.
    const Shape body = roundedRect({28.f, 24.f}, {164.f, 156.f}, 36.f);
    // There is no default: a look without a case would come back as an empty canvas.
    switch (look) {
        case BigPrizeLook::Ready:
            // With no offset this gold shadow spreads evenly as a glow. It goes first so that the
            // candy's own shadow and rim lie over it.
            canvas.shadow(grow(body, 8.f), {1.f, 0.85f, 0.3f, 0.7f}, 4.f, {0.f, 0.f});
            drawCandy(canvas, body, {rgb(0xff8fb0), rgb(0xff5f8a), rgb(0xffc233)}, 8.f);
            break;
        case BigPrizeLook::Later:
            drawCandy(canvas, body, {rgb(0xd9cfe6), rgb(0xbfb3d3), rgb(0x9d92b5)}, 6.f);
            break;
        case BigPrizeLook::Claimed:
            drawCandy(canvas, body, {rgb(0xffc9d8), rgb(0xffaec4), rgb(0xe98aa5)}, 6.f);
            break;
    }
    return canvas;
}

}  // namespace quibbo::art
