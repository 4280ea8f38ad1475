/*
 * Creates the wallet object and the badge that shows its balance, with a DisplayCoins component
 * sitting on the text it updates.
 */
#include "kit/wallet.h"

#include "game/progress/coin_manager.h"
#include "game/progress/display_coins.h"
#include "kit/widgets.h"

namespace quibbo::wallet {

void addWallet(qb::Scene& scene) {
    scene.createObject("CoinManager").addComponent<CoinManager>();
}

void addBalance(qb::Transform& layer, const std::string& name, float fromTop) {
    // Anchored to the layer's top left corner with y pointing up, hence the negated distance.
    const widgets::Place corner = widgets::Place::at({0.f, 1.f}, {50.f, -fromTop}, {440.f, 160.f});
    qb::Text& count = widgets::coinBadge(layer, name, name + "Text", corner);
    count.gameObject().addComponent<DisplayCoins>().totalCoinsText = &count;
}

}  // namespace quibbo::wallet
