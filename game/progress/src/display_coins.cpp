/*
 * Copies the coin balance into a text, from the live wallet or, at the start only, from the store.
 */
#include "game/progress/display_coins.h"

#include <string>

#include "engine/prefs/prefs_system.h"
#include "game/progress/coin_manager.h"
#include "game/progress/saved_state.h"

namespace quibbo {

void DisplayCoins::start() {
    if (!totalCoinsText) return;
    // The fallback of 50 must match the default in CoinManager::awake(), or the number would jump
    // once a wallet appears.
    const int coins = CoinManager::Instance ? CoinManager::Instance->totalCoins
                                            : qb::prefs().getInt(keys::kTotalCoins, 50);
    totalCoinsText->text = std::to_string(coins);
}

void DisplayCoins::update() {
    if (totalCoinsText && CoinManager::Instance)
        totalCoinsText->text = std::to_string(CoinManager::Instance->totalCoins);
}

}  // namespace quibbo
