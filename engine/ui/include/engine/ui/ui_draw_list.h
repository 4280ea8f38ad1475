#pragma once
// The interface as a list of things to draw, for the platform's renderer: plain data, so the
// renderer needs none of the element classes. The platform builds it after lateUpdate, for
// each frame it draws.
//
// Items come in draw order (draw them first to last, each over the earlier ones): canvases by
// sortingOrder, then depth first through each canvas, every Image and Text of an object in
// component order. Only active objects and enabled graphics appear; a graphic whose final
// alpha is 0 or whose text is empty is left out. Last come four plain bars in
// kSelectionColour framing the button the keys selected (UiSystem::shownSelection), if any.

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qb {

class Engine;

enum class UiDrawKind { Image, Text };

inline constexpr glm::vec4 kSelectionColour{1.f, 0.82f, 0.16f, 1.f};  // a warm gold

struct UiDrawItem {
    UiDrawKind kind = UiDrawKind::Image;

    // The element's rectangle on the screen, in pixels (origin bottom-left, y up).
    // corners: bottom-left, top-left, top-right, bottom-right (mirrored when scaled by < 0).
    std::array<glm::vec2, 4> corners{};
    glm::vec2 center{0.f};
    glm::vec2 size{0.f};   // width and height, pixels
    float rotation = 0.f;  // degrees, counter-clockwise, about the centre

    // The colour to draw with: the graphic's colour times the button or slider tint (when the
    // graphic shows one's state), its alpha times every layer group above.
    glm::vec4 colour{1.f};
    bool pressed = false;   // the graphic shows a button or slider that is held down now
    bool disabled = false;  // the graphic shows a button or slider that is not interactable

    // Image.
    std::string sprite;  // empty: a plain rectangle
    ImageType imageType = ImageType::Simple;
    // Sliced: left, bottom, right, top in pixels; when two opposite borders add up to more
    // than the rectangle, shrink them in proportion.
    glm::vec4 borders{0.f};
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.f;  // Filled: 0 to 1
    Material material;
    // The liquid wobble (kLiquidWobble) of the nearest image at or above this element that
    // has one, so the texts on a wobbling image wobble with it: its amount (0 to 2) and that
    // image's centre and larger side on the screen, in pixels. 0: still.
    float wobble = 0.f;
    glm::vec2 wobbleCentre{0.f};
    float wobbleSize = 0.f;

    // Text.
    std::string text;      // UTF-8, "\n" breaks lines
    float fontSize = 0.f;  // line height, pixels
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // break lines at the rectangle's width
};

// Walks the canvases of `engine` (screen size from its UiSystem, else the default).
std::vector<UiDrawItem> buildUiDrawList(const Engine& engine);

}  // namespace qb
