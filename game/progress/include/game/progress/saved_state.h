#pragma once
// The preference-store keys and scene names the game shares between its parts. Every part
// reads and writes the store directly (qb::prefs()); these names only keep the texts in one
// place, letter for letter.

#include <string>

namespace quibbo {

namespace keys {
inline constexpr const char* kCurrentLevelNumber = "Current_Level_Number";  // furthest unlocked
inline constexpr const char* kScore = "Score";                // running score over all levels
inline constexpr const char* kWiningSlider = "WiningSlider";  // wins towards the next wheel spin
inline constexpr const char* kTotalCoins = "TotalCoins";      // the wallet (CoinManager)
inline constexpr const char* kCoins = "Coins";                // the start scene's coin count
inline constexpr const char* kVibrationStatus = "VibrationStatus";  // 1 on, 0 off
inline constexpr const char* kRunnerBestStars = "RunnerBestStars";  // most stars in one run
inline constexpr const char* kGlobalDeathCounter =
    "GlobalDeathCounter";                                       // losses since an interstitial
inline constexpr const char* kReducedMotion = "ReducedMotion";  // 1 on, 0 off (the default)

// "Level" + n + "CollectedStars": the most stars level n has been won with.
std::string levelCollectedStars(int level);
// "Level" + n + "TipSeen": 1 once level n's tip has been shown (an addition to the saved keys).
std::string levelTipSeen(int level);
}  // namespace keys

namespace scenes {
inline constexpr const char* kStart = "Start";
inline constexpr const char* kTutorial = "Tutorial";
inline constexpr const char* kEndlessRunner = "EndlessRunner";
}  // namespace scenes

}  // namespace quibbo
