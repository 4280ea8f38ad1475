/*
 * Builds the interface from a few layers of helpers. element turns a Place into a RectTransform,
 * image and caption each put one graphic on such an element, and panel, badge, candyButton and
 * slider assemble those into finished controls. Later siblings draw over earlier ones, so the
 * order in which children are created is also their order from back to front. Touch is decided per
 * image: decoration lets taps through, while faces and frames take them.
 */
#include "kit/widgets.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/art/icons.h"

namespace quibbo::widgets {

namespace {
// y points up, so a negative offset drops the shadow below its frame.
constexpr glm::vec2 kButtonShadowOffset{0.f, -14.f};
constexpr glm::vec2 kPanelShadowOffset{0.f, -22.f};

// Scales the colour but keeps its alpha.
glm::vec4 darker(glm::vec4 c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

// 9-slices an atlas frame with its own borders, one canvas unit per sprite pixel: rims read
// well on the tall reference canvas.
void sliced(qb::Image& image) {
    // Reads the image's sprite, so it must be set before the call. A sprite without borders leaves
    // the image as it was.
    const std::optional<qb::SpriteBorder> border = iconBorder(image.sprite);
    if (!border) return;
    const qb::SpriteBorder& b = *border;
    image.type = qb::ImageType::Sliced;
    image.sliceBorders = {float(b.left), float(b.bottom), float(b.right), float(b.top)};
}
}  // namespace

// ---- layout

Place Place::at(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    // Both anchors and the pivot share one point, so `position` is the distance between that point
    // of the parent and the same point of the element. With anchor {0, 1} and position {50, -60}
    // the top left corner sits 50 right of and 60 below the parent's.
    return {anchor, anchor, anchor, position, size};
}

Place Place::fill(float inset) {
    // With stretched anchors the size is a difference from the parent's. An inset of 8 gives -16
    // on each axis, which leaves 8 units free on every side.
    return {{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {-2.f * inset, -2.f * inset}};
}

Place Place::topBand(float fromTop, float height) {
    // Stretched in x only: the width follows the parent while the height is fixed. The pivot on
    // the top edge makes `fromTop` the gap above the band.
    return {{0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -fromTop}, {0.f, height}};
}

qb::GameObject& canvas(qb::Scene& scene, std::string name, int sortingOrder) {
    qb::GameObject& object = scene.createObject(std::move(name));
    object.addComponent<qb::Canvas>().sortingOrder = sortingOrder;
    object.addComponent<qb::RectTransform>();
    return object;
}

qb::GameObject& element(qb::Transform& parent, std::string name, const Place& place) {
    qb::GameObject& object = parent.gameObject().scene().createObject(std::move(name), &parent);
    auto& rect = object.addComponent<qb::RectTransform>();
    // Size and position are read relative to the anchors and the pivot, so those are set first.
    rect.setAnchors(place.anchorMin, place.anchorMax);
    rect.setPivot(place.pivot);
    rect.setSizeDelta(place.size);
    rect.setAnchoredPosition(place.position);
    return object;
}

// ---- pictures and text

qb::Image& image(qb::Transform& parent, std::string name, const Place& place,
                 std::string_view sprite, glm::vec4 tint, bool touchable) {
    qb::GameObject& object = element(parent, std::move(name), place);
    auto& picture = object.addComponent<qb::Image>();
    picture.sprite = std::string(sprite);
    picture.colour = tint;
    picture.raycastTarget = touchable;
    return picture;
}

// Returns the outer object and not the frame, so content added to it later draws over both shadow
// and frame.
qb::GameObject& panel(qb::Transform& parent, std::string name, const Place& place, glm::vec4 tint) {
    qb::GameObject& object = element(parent, std::move(name), place);
    // The shadow first, so the frame draws over it.
    Place shadowPlace = Place::fill();
    shadowPlace.position = kPanelShadowOffset;
    qb::Image& shadow =
        image(object.transform(), "Shadow", shadowPlace, icon::kPanel, {0.f, 0.f, 0.f, 0.18f});
    sliced(shadow);
    // The frame is touchable, so taps on the panel do not reach what lies behind it.
    qb::Image& frame = image(object.transform(), "Frame", Place::fill(), icon::kPanel, tint, true);
    sliced(frame);
    return object;
}

qb::Image& dimLayer(qb::Transform& parent, std::string name, glm::vec4 tint) {
    // Touchable, so it holds taps back from whatever it covers.
    return image(parent, std::move(name), Place::fill(), "", tint, true);
}

qb::Text& caption(qb::Transform& parent, std::string name, const Place& place, std::string text,
                  float fontSize, glm::vec4 tint, qb::TextAnchor alignment) {
    qb::GameObject& object = element(parent, std::move(name), place);
    auto& label = object.addComponent<qb::Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.colour = tint;
    label.alignment = alignment;
    // Captions often lie on buttons and would otherwise take the tap meant for the face.
    label.raycastTarget = false;
    return label;
}

qb::Image& star(qb::Transform& parent, std::string name, const Place& place, bool filled) {
    return image(parent, std::move(name), place, filled ? icon::kStarFilled : icon::kStarEmpty);
}

qb::Text& badge(qb::Transform& parent, std::string name, const Place& place, std::string text,
                float fontSize, glm::vec4 tint, bool round) {
    qb::Image& tag =
        image(parent, std::move(name), place, round ? icon::kButtonRound : icon::kButton, tint);
    // Only the long frame is sliced; the round one is scaled as a whole.
    if (!round) sliced(tag);
    Place textPlace = Place::fill();
    textPlace.position = {0.f, 6.f};  // over the face, above the frame's lip
    return caption(tag.transform(), "Text", textPlace, std::move(text), fontSize, colour::kWhite);
}

// The numbers fit a badge 440 wide: the icon covers 24 to 140 from the left, and the text is 440 -
// 180 = 260 wide and shifted 70 right, so it runs from 160 to 420.
qb::Text& coinBadge(qb::Transform& parent, std::string name, std::string textName,
                    const Place& place) {
    qb::GameObject& badge = panel(parent, std::move(name), place, colour::kButter);
    image(badge.transform(), "CoinIcon", Place::at({0.f, 0.5f}, {24.f, 6.f}, {116.f, 116.f}),
          icon::kCoin);
    return caption(badge.transform(), std::move(textName),
                   {{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {70.f, 6.f}, {-180.f, 0.f}}, "0", 88.f,
                   colour::kInk);
}

// ---- controls

ButtonStyle ButtonStyle::roundIcon(glm::vec4 colour, std::string_view icon) {
    ButtonStyle style;
    // No label is set, so candyButton centres the icon and draws it larger.
    style.colour = colour;
    style.icon = icon;
    style.round = true;
    return style;
}

ButtonStyle ButtonStyle::labelled(glm::vec4 colour, std::string_view icon, std::string label,
                                  float labelSize) {
    ButtonStyle style;
    style.colour = colour;
    style.icon = icon;
    style.label = std::move(label);
    style.labelSize = labelSize;
    return style;
}

SliderStyle SliderStyle::progress(glm::vec4 fill) {
    SliderStyle style;
    style.fill = fill;
    // A bar that only displays a value: no handle to drag, and its images let taps through.
    style.handle = false;
    style.touchable = false;
    return style;
}

// Stacks shadow, face, icon and label under one object that carries the Button. Icon and label are
// both optional, and the place they get depends on whether the other is there.
qb::Button& candyButton(qb::Transform& parent, std::string name, const Place& place,
                        const ButtonStyle& style) {
    qb::GameObject& object = element(parent, std::move(name), place);
    const std::string_view frameSprite = style.round ? icon::kButtonRound : icon::kButton;

    Place shadowPlace = Place::fill();
    shadowPlace.position = kButtonShadowOffset;
    qb::Image& shadow =
        image(object.transform(), "Shadow", shadowPlace, frameSprite, darker(style.colour, 0.6f));
    qb::Image& face =
        image(object.transform(), "Face", Place::fill(), frameSprite, style.colour, true);
    if (!style.round) {
        sliced(shadow);
        sliced(face);
    }

    // The proportions come from the Place, so it needs a real size. A stretched Place holds only a
    // difference, and Place::fill() would give an icon of size 0.
    const glm::vec2 size = place.size;
    // On a 600 × 200 button with icon and label the icon is 100 wide and centred at -300 + 110 =
    // -190, so it ends at -140 from the middle.
    const float iconSide = std::min(size.x, size.y) * (style.label.empty() ? 0.6f : 0.5f);
    if (!style.icon.empty()) {
        // Beside a label the icon sits in the left part of the face.
        const glm::vec2 at =
            style.label.empty() ? glm::vec2(0.f) : glm::vec2(-size.x * 0.5f + size.y * 0.55f, 0.f);
        image(object.transform(), "Icon",
              Place::centre(at + glm::vec2(0.f, 6.f), {iconSide, iconSide}), style.icon);
    }
    if (!style.label.empty()) {
        const float iconRoom = style.icon.empty() ? 0.f : size.y * 0.8f;
        Place labelPlace = Place::fill();
        // On that 600 × 200 button iconRoom is 160, so the label is 400 wide and shifted 80 right.
        // It runs from -120 to 280, clear of the icon and 20 short of the right edge.
        labelPlace.size = {-iconRoom - 40.f, 0.f};
        labelPlace.position = {iconRoom * 0.5f, 6.f};
        caption(object.transform(), "Label", labelPlace, style.label, style.labelSize,
                colour::kWhite);
    }

    auto& button = object.addComponent<qb::Button>();
    // The face is the graphic that shows the button's state; the shadow stays as it is.
    button.targetGraphic = &face;
    return button;
}

// Creates track, fill and handle in that order, so the handle ends up on top. The Slider gets the
// rects of the fill and the handle to drive, and each sits in a full-size area of its own.
qb::Slider& slider(qb::Transform& parent, std::string name, const Place& place,
                   const SliderStyle& style) {
    qb::GameObject& object = element(parent, std::move(name), place);
    qb::Image& track = image(object.transform(), "Track", Place::fill(), icon::kSliderTrack,
                             style.track, style.touchable);
    sliced(track);

    qb::GameObject& fillArea = element(object.transform(), "Fill Area", Place::fill());
    qb::Image& fill = image(fillArea.transform(), "Fill", Place::fill(), icon::kSliderFill,
                            style.fill, style.touchable);
    sliced(fill);

    auto& bar = object.addComponent<qb::Slider>();
    bar.fillRect = fill.gameObject().getComponent<qb::RectTransform>();
    // Stands for bars without a handle; with one, the handle takes over below.
    bar.targetGraphic = &fill;
    if (style.handle) {
        // The handle is taller than the bar. Its anchors span the bar's height, so only the extra
        // goes into its size: a bar 50 high gives a side of 80, and 50 + 30 makes the handle
        // square. This too needs a Place with a real height.
        const float side = place.size.y * 1.6f;
        qb::GameObject& handleArea =
            element(object.transform(), "Handle Slide Area", Place::fill());
        qb::Image& handle =
            image(handleArea.transform(), "Handle",
                  {{0.f, 0.f}, {0.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {side, side - place.size.y}},
                  icon::kSliderHandle, colour::kWhite, style.touchable);
        bar.handleRect = handle.gameObject().getComponent<qb::RectTransform>();
        bar.targetGraphic = &handle;
    }
    return bar;
}

}  // namespace quibbo::widgets
