#pragma once
// A small kit for building the game's candy-coloured interface by code: canvases, anchored
// elements, 9-sliced panels, candy buttons with an icon and/or a label, captions, stars,
// sliders and full-screen dim layers. Scene builders use it so every screen shares one look.
//
// Units are canvas units of the portrait reference canvas (1368 × 2810, see engine/ui/canvas.h);
// y is up. Every function creates its objects active, as children of `parent`, and returns
// the main component so the builder can wire it. Sprite names come from game/art/icons.h.
//
//     qb::GameObject& hud = widgets::canvas(scene, "Levels_Canvas");
//     qb::GameObject& panel = widgets::panel(hud.transform(), "PausePanel",
//                                            widgets::Place::centre({0, 0}, {1100, 1300}));
//     qb::Button& resume = widgets::candyButton(panel.transform(), "ResumeButton",
//         widgets::Place::centre({0, -200}, {520, 200}),
//         widgets::ButtonStyle::labelled(widgets::colour::kMint, quibbo::icon::kPlay, "Resume"));
//     widgets::bindClick(resume, hudManager, &ScoreLevelUIManager::play);

#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace quibbo::widgets {

// The interface's colours: pastel candy on cream, with one dark ink for text on light parts.
namespace colour {
inline constexpr glm::vec4 kWhite{1.f, 1.f, 1.f, 1.f};
inline constexpr glm::vec4 kCream{1.f, 0.957f, 0.878f, 1.f};
inline constexpr glm::vec4 kInk{0.231f, 0.184f, 0.290f, 1.f};
inline constexpr glm::vec4 kPink{1.f, 0.435f, 0.569f, 1.f};
inline constexpr glm::vec4 kMint{0.302f, 0.788f, 0.647f, 1.f};
inline constexpr glm::vec4 kSky{0.361f, 0.686f, 0.949f, 1.f};
inline constexpr glm::vec4 kButter{1.f, 0.784f, 0.239f, 1.f};
inline constexpr glm::vec4 kCoral{1.f, 0.498f, 0.431f, 1.f};
inline constexpr glm::vec4 kLavender{0.647f, 0.549f, 0.929f, 1.f};
inline constexpr glm::vec4 kDim{0.231f, 0.184f, 0.290f, 0.55f};  // behind popups
}  // namespace colour

// Where an element sits in its parent's rectangle (see engine/ui/rect_transform.h).
struct Place {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.f};  // of the pivot from the anchor point
    glm::vec2 size{100.f};    // added to the anchor box's size (the size itself for a point)

    // Pinned to one point of the parent: `anchor` and the pivot are the same fraction, so
    // at({0, 1}, {40, -40}, s) puts the element's top-left corner 40 units in from the
    // parent's top-left corner.
    static Place at(glm::vec2 anchor, glm::vec2 position, glm::vec2 size);
    // Centred on the parent's centre, moved by `position`.
    static Place centre(glm::vec2 position, glm::vec2 size) {
        return at({0.5f, 0.5f}, position, size);
    }
    // Stretched over the whole parent, `inset` units in from every edge.
    static Place fill(float inset = 0.f);
    // A band across the parent's width, `height` tall, its top `fromTop` below the top edge.
    static Place topBand(float fromTop, float height);
};

// A screen canvas on a root object of the scene.
qb::GameObject& canvas(qb::Scene& scene, std::string name, int sortingOrder = 0);

// An empty element (a group to place and show or hide together).
qb::GameObject& element(qb::Transform& parent, std::string name, const Place& place);

// A picture from the icon atlas, tinted; an empty sprite draws a plain rectangle. Pictures
// take no touches unless `touchable`.
qb::Image& image(qb::Transform& parent, std::string name, const Place& place,
                 std::string_view sprite, glm::vec4 tint = colour::kWhite, bool touchable = false);

// A rounded candy panel (9-sliced frame), with a soft shadow below it. It takes the touches
// that land on it, so nothing behind a panel reacts.
qb::GameObject& panel(qb::Transform& parent, std::string name, const Place& place,
                      glm::vec4 tint = colour::kCream);

// A full-screen dim layer that swallows touches: put it first in a popup so the popup's
// panel draws over it.
qb::Image& dimLayer(qb::Transform& parent, std::string name, glm::vec4 tint = colour::kDim);

// A caption. It takes no touches.
qb::Text& caption(qb::Transform& parent, std::string name, const Place& place, std::string text,
                  float fontSize, glm::vec4 tint = colour::kInk,
                  qb::TextAnchor alignment = qb::TextAnchor::MiddleCenter);

// A coloured tag with a white caption on it: a round badge, or a ribbon (the button frame)
// for titles. The caption is its child "Text"; it is returned. Neither takes touches.
qb::Text& badge(qb::Transform& parent, std::string name, const Place& place, std::string text,
                float fontSize, glm::vec4 tint, bool round);

// A butter panel `name` with a coin (its child "CoinIcon") at its left and a count beside it,
// "0" until set; returns the count's text, the child `textName`.
qb::Text& coinBadge(qb::Transform& parent, std::string name, std::string textName,
                    const Place& place);

struct ButtonStyle {
    glm::vec4 colour = colour::kMint;
    std::string_view icon;  // a sprite shown left of the label, or centred without one
    std::string label;      // white, bold; empty for an icon-only button
    float labelSize = 80.f;
    bool round = false;  // a round button (icon-only buttons usually are)

    // A round button with only an icon.
    static ButtonStyle roundIcon(glm::vec4 colour, std::string_view icon);
    // A wide button with a label and, unless empty, an icon at its left.
    static ButtonStyle labelled(glm::vec4 colour, std::string_view icon, std::string label,
                                float labelSize = 80.f);
};

// A candy button: the face (the atlas's button frame in `style.colour`) over a darker drop
// shadow, with its icon and label on it. The returned Button sits on the object `name`; its
// face is the touch target and shows the pressed and disabled looks.
qb::Button& candyButton(qb::Transform& parent, std::string name, const Place& place,
                        const ButtonStyle& style);

// Makes a click run target.method(), for as long as the target exists.
template <class T>
void bindClick(qb::Button& button, T& target, void (T::*method)()) {
    button.onClick.addListener([ref = qb::Ref<T>(target), method] {
        if (T* t = ref.get()) (t->*method)();
    });
}

// A star picture: filled gold or an empty outline.
qb::Image& star(qb::Transform& parent, std::string name, const Place& place, bool filled);

struct SliderStyle {
    glm::vec4 fill = colour::kPink;
    glm::vec4 track{0.902f, 0.851f, 0.792f, 1.f};  // a soft well
    bool handle = true;                            // a draggable knob at the fill's end
    bool touchable = true;                         // false: a display-only bar (progress)

    // A display-only progress bar: no handle, takes no touches.
    static SliderStyle progress(glm::vec4 fill);
};

// A horizontal slider from 0 to 1 with its track, fill and, when asked, its handle.
qb::Slider& slider(qb::Transform& parent, std::string name, const Place& place,
                   const SliderStyle& style = {});

}  // namespace quibbo::widgets
