#include "game/progress/coin_balance.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs_system.h"
#include "game/progress/coin_manager.h"
#include "game/progress/saved_state.h"

namespace quibbo {

int storedCoinBalance(const qb::Prefs& store) {
    const bool wallet = store.hasKey(keys::kTotalCoins);
    const bool caption = store.hasKey(keys::kCoins);
    if (wallet && caption)
        return std::max(store.getInt(keys::kTotalCoins), store.getInt(keys::kCoins));
    if (wallet) return store.getInt(keys::kTotalCoins);
    if (caption) return store.getInt(keys::kCoins);
    return kStartingCoins;
}

void storeCoinBalance(qb::Prefs& store, int balance) {
    store.setInt(keys::kTotalCoins, balance);
    store.setInt(keys::kCoins, balance);
}

void convergeCoinCounts(qb::Prefs& store) {
    if (!store.hasKey(keys::kTotalCoins) || !store.hasKey(keys::kCoins)) return;
    const int wallet = store.getInt(keys::kTotalCoins);
    const int caption = store.getInt(keys::kCoins);
    if (wallet == caption) return;
    // The larger: no player sees a balance fall.
    const int balance = std::max(wallet, caption);
    storeCoinBalance(store, balance);
    store.save();
    qb::log::info("Coin counts differed (TotalCoins " + std::to_string(wallet) + ", Coins " +
                  std::to_string(caption) + "): both are " + std::to_string(balance) + " now");
}

int coinBalance() {
    if (const CoinManager* wallet = CoinManager::Instance.get()) return wallet->totalCoins;
    return storedCoinBalance(qb::prefs());
}

void earnCoins(int amount) {
    if (CoinManager* wallet = CoinManager::Instance.get()) {
        wallet->AddCoins(amount);
        return;
    }
    qb::Prefs& store = qb::prefs();
    storeCoinBalance(store, storedCoinBalance(store) + amount);
    store.save();
}

}  // namespace quibbo
