#include "game/menus/first_run_defaults.h"

#include "engine/prefs/prefs_system.h"
#include "game/progress/coin_balance.h"
#include "game/progress/saved_state.h"
#include "game/sound_settings/volume_keys.h"

namespace quibbo {

namespace {
constexpr float kFirstRunVolume = 0.5f;
}  // namespace

// Only what is missing: a new player may win levels from the selection screen before ever
// pressing Play, and coming back to the start scene must not take that progress (or a volume)
// away.
void writeFirstRunDefaults() {
    qb::Prefs& store = qb::prefs();
    if (!store.hasKey(keys::kCurrentLevelNumber)) store.setInt(keys::kCurrentLevelNumber, 1);
    if (!store.hasKey(keys::kScore)) store.setInt(keys::kScore, 0);
    if (!store.hasKey(keys::kVolumeLevel)) store.setFloat(keys::kVolumeLevel, kFirstRunVolume);
    if (!store.hasKey(keys::kMusicLevel)) store.setFloat(keys::kMusicLevel, kFirstRunVolume);
    // The caption's key joins the wallet's balance (a new player's 50 when neither is stored).
    if (!store.hasKey(keys::kCoins)) store.setInt(keys::kCoins, storedCoinBalance(store));
    if (!store.hasKey(keys::kVibrationStatus)) store.setInt(keys::kVibrationStatus, 1);
}

}  // namespace quibbo
