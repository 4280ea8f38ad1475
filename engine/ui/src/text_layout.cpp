/*
 * Breaks text into lines and places them in a box, using nothing but a font's measurements.
 * layOutText turns each code point into one advance at the wanted line height, breakLines cuts
 * these into index ranges, and lineStart places each range; their union is the inked rectangle. As
 * there is one advance per code point, the ranges index the text as well. Heights grow upwards
 * from the box's lower edge.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

namespace qb {

namespace {
bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Width of letters [begin, end) without the spaces at the end.
float widthOf(std::span<const LetterAdvance> letters, std::size_t begin, std::size_t end) {
    while (end > begin && isSpace(letters[end - 1].codePoint)) --end;
    float width = 0.f;
    for (std::size_t i = begin; i < end; ++i) width += letters[i].advance;
    return width;
}
}  // namespace

// Sizes go in steps of 1 up to 40, of 2 up to 80 and of 4 above, within 4 to 160, so neighbouring
// heights share a size: 47 becomes 46, 95 becomes 92 and 300 becomes 160.
int renderingSize(float lineHeight, float lineHeightPerSize) {
    const int size = static_cast<int>(std::lround(lineHeight / lineHeightPerSize));
    if (size <= 40) return std::max(size, 4);
    if (size <= 80) return size / 2 * 2;
    return std::min(size / 4 * 4, 160);
}

// Fills each line as far as it goes. With advances of 10 and a box 35 wide, "ab cd" passes the
// edge at c (40): the line [0, 2) is stored with width 20, and the next begins at c with width 10.
// Empty text still gives one empty line, and so does the end of a text after a final newline.
std::vector<TextLine> breakLines(std::span<const LetterAdvance> letters, const TextBox& box) {
    std::vector<TextLine> lines;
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
        // A space may hang over the edge, since widthOf drops it at a line's end. The first letter
        // of a line stays even when it is wider than the box, so a break inside a word leaves at
        // least one letter behind.
        if (!box.wrap || isSpace(c) || width <= box.size.x || i == begin) continue;
        // Over the edge: break after the last space, or before this letter inside a word.
        const bool inWord = lastSpace == std::string_view::npos;
        const std::size_t end = inWord ? i : lastSpace;
        lines.push_back({begin, end, widthOf(letters, begin, end), inWord});
        begin = inWord ? i : lastSpace + 1;
        lastSpace = std::string_view::npos;
        width = 0.f;
        // The letters after the break, up to and including this one, have moved to the new line,
        // so its width is summed afresh.
        for (std::size_t k = begin; k <= i; ++k) width += letters[k].advance;
    }
    lines.push_back({begin, letters.size(), widthOf(letters, begin, letters.size())});
    return lines;
}

// Gives the upper left corner of line n. Two lines of height 20 in the middle row of a box 100
// high total 40, so the first starts at 70 and the second at 50. Text taller than the box sticks
// out evenly above and below in the middle row, and above it in the lower row.
glm::vec2 lineStart(const TextBox& box, std::size_t count, std::size_t n, float width) {
    const int column = static_cast<int>(box.alignment) % 3;  // left, centre, right
    const int row = static_cast<int>(box.alignment) / 3;     // upper, middle, lower
    const float total = box.lineHeight * static_cast<float>(count);
    const float top = row == 0 ? box.size.y : row == 1 ? (box.size.y + total) * 0.5f : total;
    const float left = column == 0   ? 0.f
                       : column == 1 ? (box.size.x - width) * 0.5f
                                     : box.size.x - width;
    return {left, top - box.lineHeight * static_cast<float>(n)};
}

bool TextLayout::brokenInWord() const {
    return std::any_of(lines.begin(), lines.end(),
                       [](const TextLine& l) { return l.brokenInWord; });
}

TextLayout layOutText(std::u32string_view text, const TextBox& box, FontMeasure& font) {
    TextLayout layout;
    const int size = font.sizeFor(box.lineHeight);
    const FontMetrics metrics = font.metrics(size);
    if (metrics.lineHeight <= 0.f) return layout;
    // The font is measured at a stepped size, so its height rarely equals the wanted one: for 30
    // wanted and 28 measured, each advance is stretched by 30/28.
    const float scale = box.lineHeight / metrics.lineHeight;
    std::vector<LetterAdvance> letters;
    letters.reserve(text.size());
    char32_t previous = 0;
    for (char32_t c : text) {
        LetterAdvance letter{c, 0.f};
        if (c != U'\n') {
            const std::optional<float> advance = font.advance(c, size);
            // A letter the font lacks takes the width of a question mark, or none if that is
            // missing too.
            letter.advance = advance.value_or(font.advance(U'?', size).value_or(0.f)) * scale;
            if (previous) letter.advance += font.kerning(previous, c, size) * scale;
        }
        previous = c == U'\n' ? 0 : c;
        letters.push_back(letter);
    }
    layout.lines = breakLines(letters, box);
    // breakLines returns at least one line, so both infinities are replaced before they are used.
    glm::vec2 low(INFINITY), high(-INFINITY);
    for (std::size_t n = 0; n < layout.lines.size(); ++n) {
        const float width = layout.lines[n].width;
        const glm::vec2 start = lineStart(box, layout.lines.size(), n, width);
        low = glm::min(low, glm::vec2(start.x, start.y - box.lineHeight));
        high = glm::max(high, glm::vec2(start.x + width, start.y));
    }
    layout.inked = {low, high - low};
    return layout;
}

}  // namespace qb
