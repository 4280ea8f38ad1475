#pragma once
// The player's one coin balance. It is kept under two keys, "TotalCoins" (the wallet's) and
// "Coins" (the start scene's), which older saves let drift apart; every earn and every spend
// writes both, and every display shows the same number. Without a wallet (CoinManager) in the
// scene, the balance is read from and written to the store directly.

#include "engine/prefs/prefs.h"

namespace quibbo {

inline constexpr int kStartingCoins = 50;  // a new player's balance

// The balance as stored: the larger of the two keys that are present, each within its range;
// kStartingCoins when neither is.
int storedCoinBalance(qb::Prefs& store);
// Writes `balance` under both keys (not saved at once).
void storeCoinBalance(qb::Prefs& store, int balance);
// A save whose two keys both exist and differ gets the larger under both, saved at once, with
// one log line. The wallet calls it once, when it is created.
void convergeCoinCounts(qb::Prefs& store);

// The balance every display shows: the wallet's when there is one, else the stored one.
int coinBalance();
// Adds `amount` through the wallet (saved at once), or to the stored balance without one.
void earnCoins(int amount);

}  // namespace quibbo
