/*
 * Holds the balance in memory, loaded once from the store when the wallet is created. AddCoins and
 * SpendCoins change totalCoins first and then call SaveCoins, which writes it out.
 */
#include "game/progress/coin_manager.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/long_lived.h"
#include "engine/prefs/prefs_system.h"
#include "game/progress/coin_balance.h"
#include "game/progress/stored_numbers.h"

namespace quibbo {

void CoinManager::awake() {
    // The wallet of an earlier scene keeps its balance; a later copy and its object go.
    if (!qb::claimLongLivedInstance(Instance, *this)) return;
    qb::Prefs& store = qb::prefs();
    convergeCoinCounts(store);
    totalCoins = storedCoinBalance(store);
}

void CoinManager::AddCoins(int amount) {
    totalCoins = saturatingAdd(totalCoins, amount);
    SaveCoins();
}

bool CoinManager::SpendCoins(int amount) {
    // Paying the whole balance is allowed: 30 from 30 leaves 0, while 31 is refused and nothing is
    // saved.
    if (totalCoins < amount) return false;
    totalCoins -= amount;
    SaveCoins();
    return true;
}

void CoinManager::SaveCoins() {
    qb::Prefs& store = qb::prefs();
    storeCoinBalance(store, totalCoins);
    store.save();
    qb::log::info("Coins Saved in Storage: " + std::to_string(totalCoins));
}

}  // namespace quibbo
