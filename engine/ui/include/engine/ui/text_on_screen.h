#pragma once
// Where a Text's lines fall on the screen now, from a font's measures: the lines the renderer
// draws for it (its rectangle and its line height in pixels, as the draw list gives them), so
// that a run without a window can check what a player would see.

#include <cstddef>
#include <optional>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"

namespace qb {

struct TextOnScreen {
    UiRect box;    // the text's rectangle, pixels (origin bottom-left)
    UiRect inked;  // what its lines cover, pixels: outside `box` where they do not fit
    std::size_t lines = 0;
    bool brokenInWord = false;  // a word had no room on a line of its own
};

// Nothing for a text that is not upright (turned or mirrored) or has no area, as in the middle
// of a tween.
std::optional<TextOnScreen> layOutOnScreen(const Text& text, FontMeasure& font);

}  // namespace qb
