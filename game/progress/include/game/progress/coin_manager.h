#pragma once
// CoinManager: the one coin wallet of the process. The first one created claims Instance and
// survives scene loads; every later copy removes its own object at creation. The balance is
// the player's one balance (coin_balance.h: "TotalCoins" and "Coins" alike, 50 for a new
// player); it is saved at once under both keys after every change.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace quibbo {

class CoinManager : public qb::Behaviour<CoinManager> {
  public:
    // The live wallet, or null before one exists; callers test it and skip their coin step.
    static inline qb::Ref<CoinManager> Instance;

    // The balance. Written only by the wallet and by the level's offers (which then SaveCoins).
    int totalCoins = 0;

    // Held at the top of int rather than wrapping; no test against negative amounts.
    void AddCoins(int amount);
    // Pays and returns true when the balance holds `amount`; otherwise changes nothing.
    bool SpendCoins(int amount);
    int GetTotalCoins() const { return totalCoins; }
    // Writes both keys, saves the store at once and logs "Coins Saved in Storage: <n>".
    void SaveCoins();

    void awake() override;
};

}  // namespace quibbo
