#pragma once
// BitmapGlyphs: the 8 × 8 font that comes with SDL's test library, for when the TrueType
// font is missing. Printable ASCII only, drawn in whole-pixel multiples.

#include <array>
#include <cstdint>

#include "glyph_source.h"

namespace qb::platform {

class BitmapGlyphs : public GlyphSource {
  public:
    BitmapGlyphs();

    int sizeFor(float lineHeight) const override;
    FontMetrics metrics(int size) override;
    bool render(char32_t codePoint, int size, GlyphImage& out) override;
    float kerning(char32_t, char32_t, int) override { return 0.f; }

    static constexpr int kCell = 8;
    static constexpr char32_t kFirst = 32, kLast = 126;

  private:
    // One bit per pixel, a byte per row, for each printable character.
    std::array<std::array<std::uint8_t, kCell>, kLast - kFirst + 1> rows_{};
};

}  // namespace qb::platform
