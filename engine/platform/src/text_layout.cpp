/*
 * Places the glyphs of a text in a box, with y pointing up from the box's bottom. layoutText first
 * looks up every letter in the atlas and scales its advance, then breakLines splits the letters
 * into lines, and a last loop aligns each line and emits its quads. Placing starts only after all
 * lookups have succeeded, so a full atlas returns false with `out` empty.
 */
#include "text_layout.h"

#include "glyph_atlas.h"

namespace qb::platform {

namespace {

struct Letter {
    char32_t codePoint;
    AtlasGlyph glyph;
    float advance;  // scaled, kerning with the letter before included
};

struct Line {
    std::size_t begin, end;  // letters [begin, end)
    float width;
};

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Width of letters [begin, end) without the spaces at the end.
float widthOf(const std::vector<Letter>& letters, std::size_t begin, std::size_t end) {
    while (end > begin && isSpace(letters[end - 1].codePoint)) --end;
    float width = 0.f;
    for (std::size_t i = begin; i < end; ++i) width += letters[i].advance;
    return width;
}

// Breaks at newlines and, when wrapping, where a letter passes the box's width. The newline or
// space broken at belongs to neither line. Empty text still gives one line, and a newline at the
// end adds an empty one.
std::vector<Line> breakLines(const std::vector<Letter>& letters, const TextBox& box) {
    std::vector<Line> lines;
    std::size_t begin = 0, lastSpace = std::string_view::npos;
    float width = 0.f;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t c = letters[i].codePoint;
        if (c == U'\n') {
            lines.push_back({begin, i, widthOf(letters, begin, i)});
            begin = i + 1;
            width = 0.f;
            lastSpace = std::string_view::npos;
            continue;
        }
        if (isSpace(c)) lastSpace = i;
        width += letters[i].advance;
        // Spaces may pass the edge, as widthOf leaves them out at a line's end. The first letter
        // of a line stays even when the box is narrower than it, or the same break would repeat
        // without taking in a letter.
        if (!box.wrap || isSpace(c) || width <= box.size.x || i == begin) continue;
        // Over the edge: break after the last space, or before this letter inside a word.
        const std::size_t end = lastSpace != std::string_view::npos ? lastSpace : i;
        lines.push_back({begin, end, widthOf(letters, begin, end)});
        begin = lastSpace != std::string_view::npos ? lastSpace + 1 : i;
        lastSpace = std::string_view::npos;
        width = 0.f;
        // Letters already read now belong to the new line. With letters 10 wide and a box of 45,
        // "ab cde" overflows at d (50): the line "ab" is closed and the width restarts at 20 for
        // "cd".
        for (std::size_t k = begin; k <= i; ++k) width += letters[k].advance;
    }
    lines.push_back({begin, letters.size(), widthOf(letters, begin, letters.size())});
    return lines;
}

}  // namespace

bool layoutText(std::u32string_view text, const TextBox& box, GlyphAtlas& atlas,
                std::vector<PlacedGlyph>& out) {
    out.clear();
    GlyphSource& source = atlas.source();
    const int size = source.sizeFor(box.lineHeight);
    const FontMetrics metrics = source.metrics(size);
    // Without a line height there is no scale to divide out; the text counts as laid out, with no
    // glyphs.
    if (metrics.lineHeight <= 0.f) return true;
    const float scale = box.lineHeight / metrics.lineHeight;

    std::vector<Letter> letters;
    letters.reserve(text.size());
    char32_t previous = 0;
    for (char32_t c : text) {
        Letter letter{c, {}, 0.f};
        if (c != U'\n') {
            GlyphAtlas::Result found = atlas.find(c, size, letter.glyph);
            // A letter the font lacks is shown as a question mark.
            if (found == GlyphAtlas::Result::Missing) found = atlas.find(U'?', size, letter.glyph);
            if (found == GlyphAtlas::Result::Full) return false;
            letter.advance = letter.glyph.advance * scale;
            if (previous) letter.advance += source.kerning(previous, c, size) * scale;
        }
        // Clearing this at a newline keeps kerning from reaching across lines. The newline itself
        // is stored with advance 0 so that breakLines can find it.
        previous = c == U'\n' ? 0 : c;
        letters.push_back(letter);
    }

    const std::vector<Line> lines = breakLines(letters, box);
    const int column = static_cast<int>(box.alignment) % 3;  // left, centre, right
    const int row = static_cast<int>(box.alignment) / 3;     // upper, middle, lower
    const float total = box.lineHeight * static_cast<float>(lines.size());
    // In a box 100 high, two lines of 20 start at 100 for the upper row, at (100 + 40) / 2 = 70
    // for the middle and at 40 for the lower, where the last line ends at 0.
    const float top = row == 0 ? box.size.y : row == 1 ? (box.size.y + total) * 0.5f : total;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        const float baseline =
            top - box.lineHeight * static_cast<float>(n) - metrics.ascent * scale;
        float pen = column == 0   ? 0.f
                    : column == 1 ? (box.size.x - line.width) * 0.5f
                                  : box.size.x - line.width;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Letter& l = letters[i];
            pen += l.advance;
            // Glyphs without a picture, such as a space, move the pen but emit no quad.
            if (l.glyph.size.x <= 0.f) continue;
            // The advance includes the kerning before the letter; its picture starts there.
            const float x = pen - l.glyph.advance * scale + l.glyph.offset.x * scale;
            const float yTop = baseline + l.glyph.offset.y * scale;
            out.push_back({{x, yTop - l.glyph.size.y * scale},
                           {x + l.glyph.size.x * scale, yTop},
                           l.glyph.uvTopLeft,
                           l.glyph.uvBottomRight});
        }
    }
    return true;
}

}  // namespace qb::platform
