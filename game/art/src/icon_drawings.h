#pragma once
// The pictures of the icon atlas, one function per sprite, and the two styles they share:
// coloured "candy" pictures (dark rim, gradient body, gloss, drop shadow) and white symbols
// with a soft shadow for the interface to tint.

#include "engine/render/canvas_raster.h"

namespace quibbo::art {

struct CandyColours {
    glm::vec4 top, bottom, rim;
};

// Shadow, rim of `rimWidth`, body with a top-to-bottom gradient, then gloss on its upper part.
void drawCandy(qb::raster::Canvas& canvas, const qb::raster::Shape& body,
               const CandyColours& colours, float rimWidth = 5.f);
// A white symbol with a soft shadow below it.
void drawSymbol(qb::raster::Canvas& canvas, const qb::raster::Shape& symbol);
// A triangle with round corners of `rounding` pixels (the play sign's).
qb::raster::Shape roundTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, float rounding);

// Coloured items: icon_items.cpp. 128 × 128 unless noted.
qb::raster::Canvas starFilledIcon();
qb::raster::Canvas starEmptyIcon();
qb::raster::Canvas coinIcon();
qb::raster::Canvas lockIcon();
qb::raster::Canvas videoIcon();  // a red screen with a white play sign
enum class BigPrizeLook { Ready, Later, Claimed };
qb::raster::Canvas bigPrizeTile(BigPrizeLook look);  // 192 × 192, 9-sliced

// White symbols: icon_symbols.cpp, 128 × 128. `angle` turns the right-pointing arrow.
qb::raster::Canvas arrowIcon(float angle);
qb::raster::Canvas pauseIcon();
qb::raster::Canvas playIcon();
qb::raster::Canvas homeIcon();
qb::raster::Canvas restartIcon();
qb::raster::Canvas closeIcon();
qb::raster::Canvas speakerIcon(bool on);
qb::raster::Canvas musicIcon(bool on);
qb::raster::Canvas vibrationIcon(bool on);

// White frames and soft shapes: icon_frames.cpp.
qb::raster::Canvas dotIcon(bool filled);  // 48 × 48
qb::raster::Canvas panelFrame();          // 192 × 192
qb::raster::Canvas panelInsetFrame();     // 128 × 128
qb::raster::Canvas wheelSector();         // 384 × 384
qb::raster::Canvas discSprite();          // 192 × 192
qb::raster::Canvas buttonFrame();         // 192 × 128
qb::raster::Canvas roundButtonFrame();    // 128 × 128
qb::raster::Canvas sliderTrack();         // 192 × 48
qb::raster::Canvas sliderFill();          // 192 × 48
qb::raster::Canvas sliderHandle();        // 96 × 96
qb::raster::Canvas particleSprite();      // 64 × 64
qb::raster::Canvas blobShadowSprite();    // 128 × 128

}  // namespace quibbo::art
