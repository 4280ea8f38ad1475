/*
 * Flattens the interface into a list of items in painting order, later ones over earlier ones.
 * buildUiDrawList walks the root canvases and makes an item for each visible image or non-empty
 * text, with its place, colour and state worked out for the screen; the describe functions add
 * what is particular to its kind. Before each walk, stateShownBy maps graphics to the controls
 * whose state they show. The frame around the selection comes last, so that it lies over every
 * canvas.
 */
#include "engine/ui/ui_draw_list.h"

#include <algorithm>
#include <map>

#include <glm/common.hpp>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "ui_walk.h"

namespace qb {

namespace {
// Which graphics show the state of a button or slider (the handle, often, for a slider).
std::map<const Graphic*, const Selectable*> stateShownBy(const Canvas& canvas) {
    std::map<const Graphic*, const Selectable*> shown;
    for (const Selectable* s : canvas.gameObject().getComponentsInChildren<Selectable>())
        if (s->isActiveAndEnabled())
            if (const Graphic* g = s->resolvedTargetGraphic()) shown.emplace(g, s);
    return shown;
}

void describeImage(const Image& image, glm::vec2 scale, UiDrawItem& item) {
    item.kind = UiDrawKind::Image;
    item.sprite = image.sprite;
    item.imageType = image.type;
    // The four borders alternate between the x and y axes, hence the repeated pair: at a scale of
    // 1.5 by 2, a border of 10 becomes 15 or 20 px.
    item.borders = image.sliceBorders * glm::vec4(scale.x, scale.y, scale.x, scale.y);
    item.fillMethod = image.fillMethod;
    item.fillAmount = std::clamp(image.fillAmount, 0.f, 1.f);
    item.material = image.material;
}

// The wobble of the nearest image at or above `object` whose material asks for one.
void describeWobble(const GameObject& object, UiDrawItem& item) {
    // An image without a wobble does not end the climb, but the first with a positive amount does.
    // The item gets that image's centre and size rather than its own, so a label and the image it
    // lies on share the same values.
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        const Image* image = t->gameObject().getComponent<Image>();
        if (!image) continue;
        const float amount = image->material.getFloat(kLiquidWobble);
        if (amount <= 0.f) continue;
        const RectTransform* rect = t->gameObject().getComponent<RectTransform>();
        if (!rect) return;
        const ScreenQuad quad = rect->screenQuad();
        const glm::vec2 size = quad.size();
        item.wobble = amount;
        item.wobbleCentre = quad.center();
        item.wobbleSize = std::max(size.x, size.y);
        return;
    }
}

// A frame around the button the keys selected, over everything: four plain bars, a little
// outside its rectangle, as thick as 0.6% of the screen's short side (3 px at least).
void markSelection(const GameObject& selected, glm::vec2 screen, std::vector<UiDrawItem>& items) {
    const RectTransform* rect = selected.getComponent<RectTransform>();
    if (!rect) return;
    const ScreenQuad quad = rect->screenQuad();
    // On a screen 1080 px wide and taller than that the bars are 6.48 px thick; with a short side
    // of 400 px the share is 2.4, so the minimum of 3 applies.
    const float width = std::max(3.f, 0.006f * std::min(screen.x, screen.y));
    // Takes the box around all four corners, so a rotated button gets an upright frame. Growing it
    // by the bar width keeps the bars outside the rectangle.
    glm::vec2 low = quad.corners[0], high = quad.corners[0];
    for (const glm::vec2& corner : quad.corners)
        low = glm::min(low, corner), high = glm::max(high, corner);
    low -= glm::vec2(width);
    high += glm::vec2(width);
    // Lower, upper, left and right bar, each running the full length, so they overlap in the
    // corner squares.
    const glm::vec2 bars[4][2] = {{low, {high.x, low.y + width}},
                                  {{low.x, high.y - width}, high},
                                  {low, {low.x + width, high.y}},
                                  {{high.x - width, low.y}, high}};
    for (const auto& bar : bars) {
        UiDrawItem item;
        // Lower left, upper left, upper right, lower right: the same corner order as a ScreenQuad.
        item.corners = {bar[0], glm::vec2(bar[0].x, bar[1].y), bar[1],
                        glm::vec2(bar[1].x, bar[0].y)};
        item.center = (bar[0] + bar[1]) * 0.5f;
        item.size = bar[1] - bar[0];
        item.colour = kSelectionColour;
        items.push_back(std::move(item));
    }
}

void describeText(const Text& text, glm::vec2 scale, UiDrawItem& item) {
    item.kind = UiDrawKind::Text;
    item.text = text.text;
    // The vertical scale alone sets the letters' size, so an element stretched sideways keeps its
    // letter height.
    item.fontSize = text.fontSize * scale.y;
    item.alignment = text.alignment;
    item.wrap = text.wrap;
}
}  // namespace

std::vector<UiDrawItem> buildUiDrawList(const Engine& engine) {
    std::vector<UiDrawItem> items;
    for (Canvas* canvas : detail::rootCanvases(engine)) {
        const auto shown = stateShownBy(*canvas);
        detail::walkCanvas(*canvas, [&](const detail::UiNode& node) {
            const std::vector<Graphic*> graphics = node.object->getComponents<Graphic>();
            if (graphics.empty()) return;
            const ScreenQuad quad = detail::quadOf(node);
            // A mirrored element has a negative scale, but borders and font sizes are lengths and
            // have to stay positive.
            const glm::vec2 scale = glm::abs(glm::vec2(node.object->transform().lossyScale()));
            for (const Graphic* g : graphics) {
                if (!g->enabled()) continue;
                const auto* image = dynamic_cast<const Image*>(g);
                const auto* text = dynamic_cast<const Text*>(g);
                // A graphic of another kind, or an empty text, adds nothing to the list.
                if (!image && (!text || text->text.empty())) continue;
                UiDrawItem item;
                item.colour = g->colour;
                // The control's tint multiplies the graphic's own colour. A disabled control is
                // not reported as pressed, even while a touch holds it.
                if (auto it = shown.find(g); it != shown.end()) {
                    const Selectable& s = *it->second;
                    item.colour *= s.currentTint();
                    item.disabled = !s.isInteractable();
                    item.pressed = !item.disabled && s.isPressed();
                }
                // The layers' fade comes after the tint, so all three multiply: 0.8 with a tint of
                // 0.5 and a fade of 0.5 leaves 0.2. Testing the product drops a graphic that any
                // one of them hides.
                item.colour.a *= node.alpha;
                if (item.colour.a <= 0.f) continue;
                item.corners = quad.corners;
                item.center = quad.center();
                item.size = quad.size();
                item.rotation = quad.rotation();
                if (image)
                    describeImage(*image, scale, item);
                else
                    describeText(*text, scale, item);
                describeWobble(*node.object, item);
                items.push_back(std::move(item));
            }
        });
    }
    // Without a UiSystem, or with no selection to show, the list ends with the last canvas.
    if (const UiSystem* ui = engine.findSystem<UiSystem>())
        if (const GameObject* selected = ui->shownSelection())
            markSelection(*selected, ui->screenSize(), items);
    return items;
}

}  // namespace qb
