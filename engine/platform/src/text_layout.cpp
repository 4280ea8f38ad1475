/*
 * Lays out a string as glyph rectangles in two passes. The first finds each character in the atlas
 * and records its scaled advance, from which breakLines makes index ranges. The second moves a pen
 * along each range, with y growing upwards, and emits the glyphs that have a picture.
 */
#include "text_layout.h"

#include "glyph_atlas.h"

namespace qb::platform {

bool layoutText(std::u32string_view text, const TextBox& box, GlyphAtlas& atlas,
                std::vector<PlacedGlyph>& out) {
    // Stays empty if the atlas fills up, since placing starts only after the whole text is looked
    // up.
    out.clear();
    GlyphSource& source = atlas.source();
    const int size = source.sizeFor(box.lineHeight);
    const FontMetrics metrics = source.metrics(size);
    if (metrics.lineHeight <= 0.f) return true;
    // Glyph pixels to box units: a 40-high source line in a box line of 20 gives 0.5.
    const float scale = box.lineHeight / metrics.lineHeight;

    std::vector<AtlasGlyph> glyphs;
    std::vector<LetterAdvance> letters;
    glyphs.reserve(text.size());
    letters.reserve(text.size());
    char32_t previous = 0;
    for (char32_t c : text) {
        AtlasGlyph glyph;
        LetterAdvance letter{c, 0.f};
        if (c != U'\n') {
            GlyphAtlas::Result found = atlas.find(c, size, glyph);
            if (found == GlyphAtlas::Result::Missing) found = atlas.find(U'?', size, glyph);
            if (found == GlyphAtlas::Result::Full) return false;
            letter.advance = glyph.advance * scale;
            if (previous) letter.advance += source.kerning(previous, c, size) * scale;
        }
        previous = c == U'\n' ? 0 : c;
        // Newlines get an empty entry too, so one index serves both vectors.
        glyphs.push_back(glyph);
        letters.push_back(letter);
    }

    const std::vector<TextLine> lines = breakLines(letters, box);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const TextLine& line = lines[n];
        const glm::vec2 start = lineStart(box, lines.size(), n, line.width);
        const float baseline = start.y - metrics.ascent * scale;
        float pen = start.x;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const AtlasGlyph& g = glyphs[i];
            // With advance 10, kerning -2 and scale 1, a pen at 100 moves to 108 and the glyph's
            // origin is 98.
            pen += letters[i].advance;
            if (g.size.x <= 0.f) continue;
            // The advance includes the kerning before the letter; its picture starts there.
            const float x = pen - g.advance * scale + g.offset.x * scale;
            const float yTop = baseline + g.offset.y * scale;
            out.push_back({{x, yTop - g.size.y * scale},
                           {x + g.size.x * scale, yTop},
                           g.uvTopLeft,
                           g.uvBottomRight});
        }
    }
    return true;
}

}  // namespace qb::platform
