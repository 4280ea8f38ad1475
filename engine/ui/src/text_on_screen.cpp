/*
 * Measures a Text where it stands on the screen, in pixels. The element's screen rectangle becomes
 * the layout box, and the laid-out result is moved from box to screen coordinates by the lower
 * left corner.
 */
#include "engine/ui/text_on_screen.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/utf8.h"

namespace qb {

std::optional<TextOnScreen> layOutOnScreen(const Text& text, FontMeasure& font) {
    const RectTransform* rect = text.getComponent<RectTransform>();
    if (!rect) return std::nullopt;
    const ScreenQuad quad = rect->screenQuad();
    const glm::vec2 size = quad.size();
    const glm::vec2 across = quad.corners[3] - quad.corners[0];
    const glm::vec2 up = quad.corners[1] - quad.corners[0];
    constexpr float kUpright = 1e-3f;
    // Tilted, mirrored or squeezed elements get no answer, as the layout knows only upright boxes.
    // The tolerance lets the lower edge of a box 200 px wide rise by 0.2 px.
    if (size.x <= 0.f || size.y <= 0.f || std::abs(across.y) > kUpright * size.x ||
        std::abs(up.x) > kUpright * size.y || across.x < 0.f || up.y < 0.f)
        return std::nullopt;
    const float scale = std::abs(text.transform().lossyScale().y);
    const TextBox box{text.fontSize * scale, size, text.alignment, text.wrap};
    const TextLayout layout = layOutText(decodeUtf8(text.text), box, font);
    const glm::vec2 origin = quad.corners[0];
    return TextOnScreen{{origin, size},
                        {origin + layout.inked.min, layout.inked.size},
                        layout.lines.size(),
                        layout.brokenInWord()};
}

}  // namespace qb
