#pragma once
// GlyphSource: where the pictures of letters come from (a TrueType font, or the built-in
// bitmap font when it is missing).

#include <cstdint>
#include <vector>

#include "engine/ui/text_layout.h"

namespace qb::platform {

struct GlyphImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> coverage;  // width × height, rows from the top
    int left = 0;                        // pixels from the pen to the picture's left edge
    int top = 0;                         // pixels from the baseline up to the picture's top row
    float advance = 0.f;
};

class GlyphSource {
  public:
    virtual ~GlyphSource() = default;
    // The rendering size nearest to a line height (sizes are whole steps so glyphs can be
    // cached); metrics(size).lineHeight is then close to it, and the layout scales the rest.
    virtual int sizeFor(float lineHeight) const = 0;
    virtual FontMetrics metrics(int size) = 0;
    // False when the font has no picture for the code point.
    virtual bool render(char32_t codePoint, int size, GlyphImage& out) = 0;
    virtual float kerning(char32_t left, char32_t right, int size) = 0;
};

}  // namespace qb::platform
