/*
 * Keeps one balance over two stored keys: reading takes the larger, writing sets both. coinBalance
 * and earnCoins go to the live wallet when there is one, since it holds the balance in memory, and
 * otherwise work on the store.
 */
#include "game/progress/coin_balance.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs_system.h"
#include "game/progress/coin_manager.h"
#include "game/progress/saved_state.h"
#include "game/progress/stored_numbers.h"

namespace quibbo {

int storedCoinBalance(qb::Prefs& store) {
    const bool wallet = store.hasKey(keys::kTotalCoins);
    const bool caption = store.hasKey(keys::kCoins);
    if (!wallet && !caption) return kStartingCoins;
    // Each present count within its range (a damaged one is mended with a line).
    const int fromWallet = wallet ? readStoredCount(store, keys::kTotalCoins) : 0;
    // A missing key counts as 0, which cannot beat a count in range: 80 and 120 give 120, and
    // "Coins" at 30 alone gives 30, not the starting 50.
    const int fromCaption = caption ? readStoredCount(store, keys::kCoins) : 0;
    return std::max(fromWallet, fromCaption);
}

void storeCoinBalance(qb::Prefs& store, int balance) {
    store.setInt(keys::kTotalCoins, balance);
    store.setInt(keys::kCoins, balance);
}

void convergeCoinCounts(qb::Prefs& store) {
    // With one key missing there is nothing to compare, and storedCoinBalance already reads the
    // one that is present.
    if (!store.hasKey(keys::kTotalCoins) || !store.hasKey(keys::kCoins)) return;
    const int wallet = readStoredCount(store, keys::kTotalCoins);
    const int caption = readStoredCount(store, keys::kCoins);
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
    // A store with neither key starts from 50, so a first earning of 10 stores 60 under both keys.
    storeCoinBalance(store, saturatingAdd(storedCoinBalance(store), amount));
    store.save();
}

}  // namespace quibbo
