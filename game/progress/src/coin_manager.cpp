#include "game/progress/coin_manager.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/long_lived.h"
#include "engine/prefs/prefs_system.h"
#include "game/progress/saved_state.h"
#include "game/progress/stored_numbers.h"

namespace quibbo {

void CoinManager::awake() {
    // The wallet of an earlier scene keeps its balance; a later copy and its object go.
    if (!qb::claimLongLivedInstance(Instance, *this)) return;
    totalCoins = readStoredCount(qb::prefs(), keys::kTotalCoins, 50);
}

void CoinManager::AddCoins(int amount) {
    totalCoins = saturatingAdd(totalCoins, amount);
    SaveCoins();
}

bool CoinManager::SpendCoins(int amount) {
    if (totalCoins < amount) return false;
    totalCoins -= amount;
    SaveCoins();
    return true;
}

void CoinManager::SaveCoins() {
    qb::Prefs& store = qb::prefs();
    store.setInt(keys::kTotalCoins, totalCoins);
    store.save();
    qb::log::info("Coins Saved in Storage: " + std::to_string(totalCoins));
}

}  // namespace quibbo
