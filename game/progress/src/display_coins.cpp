/*
 * Shows the coin balance in a text; update rewrites it from the wallet, so a change needs no call
 * to this class.
 */
#include "game/progress/display_coins.h"

#include <string>

#include "game/progress/coin_balance.h"
#include "game/progress/coin_manager.h"

namespace quibbo {

void DisplayCoins::start() {
    if (totalCoinsText) totalCoinsText->text = std::to_string(coinBalance());
}

void DisplayCoins::update() {
    if (totalCoinsText && CoinManager::Instance)
        totalCoinsText->text = std::to_string(CoinManager::Instance->totalCoins);
}

}  // namespace quibbo
