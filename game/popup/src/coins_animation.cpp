/*
 * Starts the border's turn and a separate timer, which hides the coins 0.2 s after the one-second
 * turn ends, with or without a border.
 */
#include "game/popup/coins_animation.h"

#include "engine/tween/tween.h"

namespace quibbo {

void CoinsAnimation::CoinsTweening() {
    if (coinBorder) qb::tween::rotate(coinBorder->transform(), {0.f, 0.f, RoatationAngle}, 1.f);
    invoke("HideCoins", 1.2, [this] {
        for (const auto& coin : coins)
            if (coin) coin->gameObject().setActive(false);
    });
}

}  // namespace quibbo
