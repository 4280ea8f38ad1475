#pragma once
// How a text falls inside its rectangle: broken into lines at the rectangle's width and placed
// by its alignment, in pixels, from a font's measures. The renderer places its letters by these
// lines, and a run without a window measures the same lines from the same font file
// (font_file.h), so what a test measures is what a window draws.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace qb {

struct FontMetrics {
    float ascent = 0.f;      // pixels above the baseline
    float lineHeight = 0.f;  // pixels from one baseline to the next
};

// A font's measures at its whole rendering sizes.
class FontMeasure {
  public:
    virtual ~FontMeasure() = default;
    // The rendering size nearest to a line height in pixels (see renderingSize).
    virtual int sizeFor(float lineHeight) const = 0;
    virtual FontMetrics metrics(int size) = 0;
    // How far the pen moves past the letter, pixels; nothing when the font lacks it.
    virtual std::optional<float> advance(char32_t codePoint, int size) = 0;
    virtual float kerning(char32_t left, char32_t right, int size) = 0;
};

// The rendering size for a line height, given the font's line height per unit of size: whole
// steps, coarser as they grow, so that a tween scaling a title through many sizes caches a few
// dozen sizes of glyphs, not hundreds. Larger text scales the largest size up.
int renderingSize(float lineHeight, float lineHeightPerSize);

// A text's rectangle and how its lines fill it.
struct TextBox {
    float lineHeight = 0.f;  // pixels
    glm::vec2 size{0.f};     // the rectangle, pixels
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // lines break at spaces (or inside a word too long for a line)
};

// A letter and the pen's move past it, kerning with the letter before included.
struct LetterAdvance {
    char32_t codePoint = 0;
    float advance = 0.f;
};

struct TextLine {
    std::size_t begin = 0, end = 0;  // letters [begin, end)
    float width = 0.f;               // pixels, without the spaces at its end
    bool brokenInWord = false;       // it ends inside a word that had no room on a line
};

// Lines at "\n" and, when the box wraps, after the last space that keeps a line within the
// width (inside a word only when a word alone is wider).
std::vector<TextLine> breakLines(std::span<const LetterAdvance> letters, const TextBox& box);

// Where a line's pen starts and its top lies, in the box's pixels (origin at its bottom-left,
// y up), for line `n` of `count`.
glm::vec2 lineStart(const TextBox& box, std::size_t count, std::size_t n, float width);

// A text laid out from a font's measures (a letter the font lacks counts as '?', as drawn).
struct TextLayout {
    std::vector<TextLine> lines;
    UiRect inked;  // what the lines cover, in the box's pixels: may reach outside the box
    bool brokenInWord() const;
};
TextLayout layOutText(std::u32string_view text, const TextBox& box, FontMeasure& font);

}  // namespace qb
