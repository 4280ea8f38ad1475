/*
 * Builds the coin popup and hands AnmationTest the pieces it plays: the glow group and the
 * sparkles as gameObjects, the ribbon's text as coinsValue. Within the glow, halo, coin and ribbon
 * are created back to front, since later siblings draw over earlier ones.
 */
#include "kit/coin_popup.h"

#include "game/art/icons.h"
#include "kit/level_effects.h"
#include "kit/widgets.h"

namespace quibbo {

namespace {
using widgets::Place;
namespace colour = widgets::colour;
}  // namespace

AnmationTest& buildCoinPopup(qb::Scene& scene) {
    qb::GameObject& ui = widgets::canvas(scene, "CoinPopup", 20);
    auto& popup = ui.addComponent<AnmationTest>();
    popup.XTime = 1.5f;
    qb::Transform& c = ui.transform();

    // The amount rides on a ribbon under the coin, so it reads on any background.
    qb::GameObject& glow =
        widgets::element(c, "CoinGlow", Place::centre({0.f, 250.f}, {760.f, 1000.f}));
    qb::Transform& g = glow.transform();
    widgets::image(g, "Halo", Place::centre({0.f, 130.f}, {740.f, 740.f}), icon::kDisc,
                   {1.f, 0.86f, 0.42f, 0.5f});
    widgets::image(g, "Coin", Place::centre({0.f, 130.f}, {440.f, 440.f}), icon::kCoin);
    qb::Text& amount =
        widgets::badge(g, "CoinsRibbon", Place::centre({0.f, -330.f}, {640.f, 210.f}), "+0", 140.f,
                       colour::kPink, false);
    qb::ParticleSystem& sparks =
        level_effects::interfaceBurst(c, "itemspark", Place::centre({0.f, 380.f}, {10.f, 10.f}));
    popup.gameObjects = {glow, sparks.gameObject()};
    popup.coinsValue = amount;
    // Only the two pieces are switched off. The canvas object stays active because it carries the
    // popup component that has to show them again.
    glow.setActive(false);
    sparks.gameObject().setActive(false);
    return popup;
}

}  // namespace quibbo
