/*
 * Turns the interface's safe-area insets into translucent dark rectangles along the drawable's
 * edges, with y counted upwards from the bottom.
 */
#include "safe_area_bands.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/ui/ui_system.h"

namespace qb::platform {

namespace {
constexpr glm::vec4 kBandColour{0.f, 0.f, 0.f, 0.72f};

// An edge without an inset gives an empty rectangle, which is dropped here.
void band(std::vector<UiDrawItem>& out, glm::vec2 from, glm::vec2 to) {
    if (to.x <= from.x || to.y <= from.y) return;
    UiDrawItem item;
    item.corners = {from, glm::vec2(from.x, to.y), to, glm::vec2(to.x, from.y)};
    item.center = (from + to) * 0.5f;
    item.size = to - from;
    item.colour = kBandColour;
    out.push_back(item);
}
}  // namespace

std::vector<UiDrawItem> safeAreaBands(const Engine& engine, glm::ivec2 size) {
    std::vector<UiDrawItem> bands;
    const UiSystem* ui = engine.findSystem<UiSystem>();
    if (!ui || ui->safeArea() == SafeAreaInsets{}) return bands;
    const SafeAreaInsets s = ui->safeArea();
    const glm::vec2 screen(size);
    // The interface's pixels may differ from the drawable's (a high-density display).
    const glm::vec2 scale = screen / ui->screenSize();
    // With a screen 1000 high in the interface and 2000 in the drawable, a top inset of 40 covers
    // 80 pixels, from 1920 up.
    const float top = screen.y - s.top * scale.y, bottom = s.bottom * scale.y;
    const float left = s.left * scale.x, right = screen.x - s.right * scale.x;
    band(bands, {0.f, top}, {screen.x, screen.y});
    // The bands must not overlap, or their blended colour would darken twice: the bottom one stops
    // at the top one, and the sides fill only the height between.
    band(bands, {0.f, 0.f}, {screen.x, std::min(bottom, top)});
    band(bands, {0.f, bottom}, {left, top});
    band(bands, {right, bottom}, {screen.x, top});
    return bands;
}

}  // namespace qb::platform
