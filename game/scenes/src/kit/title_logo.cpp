/*
 * Lays out the logo's bubbles in a centred row and hands their wobble controllers to
 * QuibblyLogoTiming in reading order. Sizes are shares of one bubble height, which titleLogo picks
 * so that the row fits its place. letter then builds each bubble as a tappable image with a
 * caption on it.
 */
#include "kit/title_logo.h"

#include <algorithm>
#include <array>

#include "engine/ui/button.h"
#include "game/art/icons.h"
#include "game/menus/quibbo_shader_controller.h"

namespace quibbo {

namespace {
struct Bubble {
    const char* letters;
    float width;  // share of the logo's height
    glm::vec4 colour;
};

constexpr std::array<Bubble, 5> kBubbles{{
    {"Q", 1.f, widgets::colour::kPink},
    {"U", 1.f, widgets::colour::kButter},
    {"I", 1.f, widgets::colour::kMint},
    {"BB", 1.55f, widgets::colour::kSky},
    {"O", 1.f, widgets::colour::kLavender},
}};
constexpr float kGap = 0.06f;  // between bubbles, of the height

// `x` is the bubble's left edge measured from the logo's centre; half the width is added because
// images are placed by their middle.
QuibboShaderController& letter(qb::Transform& logo, int index, const Bubble& bubble, float x,
                               float height) {
    const float width = bubble.width * height;
    qb::Image& face =
        widgets::image(logo, "Letter" + std::to_string(index + 1),
                       widgets::Place::centre({x + width * 0.5f, 0.f}, {width, height}),
                       icon::kButtonRound, bubble.colour, true);
    widgets::caption(face.transform(), "Text",
                     widgets::Place::centre({0.f, height * 0.05f}, {width, height}), bubble.letters,
                     height * 0.62f, widgets::colour::kWhite);
    auto& wobble = face.gameObject().addComponent<QuibboShaderController>();
    // A tap calls Clicked on this bubble's own controller.
    widgets::bindClick(face.gameObject().addComponent<qb::Button>(), wobble,
                       &QuibboShaderController::Clicked);
    return wobble;
}
}  // namespace

QuibblyLogoTiming& titleLogo(qb::Transform& parent, const widgets::Place& place) {
    qb::GameObject& logo = widgets::element(parent, "QuibblyLogo", place);
    // The bubbles as tall as the place allows while the row fits its width.
    float shares = -kGap;
    // Starting at -kGap cancels the gap after the last bubble. The widths add up to 5.55 and the
    // four gaps to 0.24, so the row is 5.79 heights wide. In a place of 1100 × 300 the width
    // decides: 1100 / 5.79 gives a height of about 190.
    for (const Bubble& b : kBubbles) shares += b.width + kGap;
    const float height = std::min(place.size.y, place.size.x / shares);
    const float total = shares * height;

    // The size has to match kBubbles and the Letter fields filled below.
    std::array<QuibboShaderController*, 5> letters{};
    // Half the row to the left of the centre, so the row ends equally far to the right.
    float x = -total * 0.5f;
    for (int i = 0; i < static_cast<int>(kBubbles.size()); ++i) {
        letters[i] = &letter(logo.transform(), i, kBubbles[i], x, height);
        x += (kBubbles[i].width + kGap) * height;
    }
    auto& timing = logo.addComponent<QuibblyLogoTiming>();
    timing.Letter1 = letters[0];
    timing.Letter2 = letters[1];
    timing.Letter3 = letters[2];
    timing.Letter4 = letters[3];
    timing.Letter5 = letters[4];
    return timing;
}

}  // namespace quibbo
