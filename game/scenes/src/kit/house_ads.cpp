/*
 * Fills in the look of the house ads: the sprites of the panel and buttons, the shared colours,
 * and the adverts with their title, text, icon and colour. The panel and button sprites come with
 * slice borders read from the icon atlas by bordersOf, so a changed frame in the atlas needs no
 * change here.
 */
#include "game/scenes/house_ads.h"

#include <optional>

#include "game/art/icons.h"
#include "kit/widgets.h"

namespace quibbo {

namespace {
// Packs the borders as left, bottom, right, top, the same order widgets.cpp uses for sliceBorders.
// A sprite without borders gives four zeros.
glm::vec4 bordersOf(std::string_view sprite) {
    const std::optional<qb::SpriteBorder> border = iconBorder(sprite);
    if (!border) return glm::vec4(0.f);
    const qb::SpriteBorder& b = *border;
    return {float(b.left), float(b.bottom), float(b.right), float(b.top)};
}
}  // namespace

qb::HouseAdLook houseAdLook() {
    namespace colour = widgets::colour;
    qb::HouseAdLook look;
    look.panelSprite = std::string(icon::kPanel);
    look.panelBorders = bordersOf(icon::kPanel);
    look.buttonSprite = std::string(icon::kButton);
    look.buttonBorders = bordersOf(icon::kButton);
    look.closeSprite = std::string(icon::kClose);
    look.closeButtonSprite = std::string(icon::kButtonRound);
    look.ink = colour::kInk;
    look.card = colour::kCream;
    look.ads = {
        {"Endless Runner",
         "Quibbo rolls on by itself down a track that never ends. How far can you go?",
         std::string(icon::kArrowUp), colour::kMint},
        {"50 Kitchen Levels",
         "Kettles, mixers and toasters between you and the cake. Collect every star!",
         std::string(icon::kStarFilled), colour::kPink},
        {"Spin the Wheel", "Every tenth win spins the fortune wheel. Coins for everyone!",
         std::string(icon::kCoin), colour::kButter},
        {"Daily Rewards", "Come back every day: seven days, seven presents.",
         std::string(icon::kCoin), colour::kLavender},
    };
    return look;
}

}  // namespace quibbo
