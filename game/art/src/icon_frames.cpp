// White frames for the interface to tint: panels, buttons, slider parts, page dots, and the
// soft particle and blob shadow. Greys in them become darker shades of the tint.
#include <cmath>
#include <vector>

#include "icon_drawings.h"

namespace quibbo::art {
namespace {

using namespace qb::raster;

glm::vec4 grey(float level, float alpha = 1.f) {
    return {level, level, level, alpha};
}

constexpr glm::vec4 kShadow{0.f, 0.f, 0.f, 0.28f};

// A raised face: drop shadow, a darker lip `lip` pixels deep below it, a light rim, a face
// shaded from white to a little grey, and a band of gloss across its top.
void drawRaised(Canvas& canvas, const Shape& face, float lip, float radius) {
    canvas.shadow(face, kShadow, 5.f, {0.f, lip + 5.f});
    canvas.fill(translated(face, {0.f, lip}), grey(0.72f));
    canvas.fill(face, grey(0.9f));
    const Shape inner = grow(face, -4.f);
    canvas.fill(inner, Gradient{{0.f, face.min.y}, {0.f, face.max.y}, grey(1.f), grey(0.93f)});
    const float height = face.max.y - face.min.y;
    const Shape band = roundedRect({face.min.x + radius * 0.5f, face.min.y + 6.f},
                                   {face.max.x - radius * 0.5f, face.min.y + 6.f + height * 0.28f},
                                   height * 0.14f);
    canvas.fill(intersect(inner, band), grey(1.f, 0.55f));
}

// A well pressed into its surroundings: shaded inside along its top edge.
void drawSunken(Canvas& canvas, const Shape& well, float shade) {
    canvas.fill(grow(well, 2.f), grey(1.f, 0.6f));
    canvas.fill(well, grey(shade));
    canvas.fill(subtract(well, translated(well, {0.f, 5.f})), {0.f, 0.f, 0.f, 0.18f}, 2.f);
}

}  // namespace

Canvas dotIcon(bool filled) {
    Canvas canvas(48, 48);
    const glm::vec2 centre{24.f, 23.f};
    const Shape dot = filled ? circle(centre, 15.f) : ring(centre, 12.f, 6.f);
    canvas.shadow(dot, kShadow, 2.f, {0.f, 3.f});
    canvas.fill(dot, grey(1.f));
    return canvas;
}

Canvas panelFrame() {
    Canvas canvas(192, 192);
    const float radius = 44.f;
    const Shape body = roundedRect({14.f, 10.f}, {178.f, 170.f}, radius);
    canvas.shadow(body, {0.f, 0.f, 0.f, 0.3f}, 7.f, {0.f, 10.f});
    canvas.fill(translated(body, {0.f, 8.f}), grey(0.7f));
    canvas.fill(body, grey(0.86f));
    const Shape face = grow(body, -9.f);
    canvas.fill(face, Gradient{{0.f, 20.f}, {0.f, 160.f}, grey(1.f), grey(0.95f)});
    canvas.fill(intersect(face, roundedRect({40.f, 24.f}, {152.f, 52.f}, 14.f)), grey(1.f, 0.75f));
    return canvas;
}

Canvas panelInsetFrame() {
    Canvas canvas(128, 128);
    drawSunken(canvas, roundedRect({8.f, 8.f}, {120.f, 120.f}, 26.f), 0.86f);
    return canvas;
}

Canvas buttonFrame() {
    Canvas canvas(192, 128);
    drawRaised(canvas, roundedRect({12.f, 10.f}, {180.f, 102.f}, 34.f), 10.f, 34.f);
    return canvas;
}

Canvas roundButtonFrame() {
    Canvas canvas(128, 128);
    drawRaised(canvas, circle({64.f, 56.f}, 47.f), 7.f, 47.f);
    return canvas;
}

Canvas sliderTrack() {
    Canvas canvas(192, 48);
    drawSunken(canvas, roundedRect({6.f, 8.f}, {186.f, 40.f}, 16.f), 0.78f);
    return canvas;
}

Canvas sliderFill() {
    Canvas canvas(192, 48);
    const Shape bar = roundedRect({6.f, 8.f}, {186.f, 40.f}, 16.f);
    canvas.fill(bar, Gradient{{0.f, 8.f}, {0.f, 40.f}, grey(1.f), grey(0.88f)});
    canvas.fill(roundedRect({18.f, 12.f}, {174.f, 19.f}, 3.5f), grey(1.f, 0.7f));
    return canvas;
}

Canvas sliderHandle() {
    Canvas canvas(96, 96);
    drawRaised(canvas, circle({48.f, 42.f}, 34.f), 7.f, 34.f);
    return canvas;
}

Canvas particleSprite() {
    Canvas canvas(64, 64);
    canvas.fill(circle({32.f, 32.f}, 14.f), grey(1.f, 0.9f), 8.f);
    return canvas;
}

Canvas blobShadowSprite() {
    Canvas canvas(128, 128);
    canvas.fill(circle({64.f, 64.f}, 40.f), {0.f, 0.f, 0.f, 0.55f}, 12.f);
    return canvas;
}

}  // namespace quibbo::art

namespace quibbo::art {

Canvas wheelSector() {
    using namespace qb::raster;
    Canvas canvas(384, 384);
    const glm::vec2 centre{192.f, 192.f};
    constexpr float kHalf = 3.14159265f / 8.f;  // half of an eighth of a turn
    std::vector<glm::vec2> wedge{centre};
    for (int i = 0; i <= 16; ++i) {
        const float a = -kHalf + 2.f * kHalf * static_cast<float>(i) / 16.f;
        // Up on the picture is −y in its rows.
        wedge.push_back(centre + 186.f * glm::vec2(std::sin(a), -std::cos(a)));
    }
    const Shape body = polygon(wedge);
    canvas.fill(body, grey(0.8f));
    canvas.fill(grow(body, -6.f), Gradient{{0.f, 20.f}, {0.f, 190.f}, grey(1.f), grey(0.86f)});
    return canvas;
}

Canvas discSprite() {
    using namespace qb::raster;
    Canvas canvas(192, 192);
    const Shape face = circle({96.f, 92.f}, 84.f);
    canvas.shadow(face, kShadow, 5.f, {0.f, 5.f});
    canvas.fill(face, Gradient{{0.f, 10.f}, {0.f, 176.f}, grey(1.f), grey(0.88f)});
    return canvas;
}

}  // namespace quibbo::art
