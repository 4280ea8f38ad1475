#pragma once
// DailyRewardsManagerScript: the seven-day calendar. Before its first frame it shows the
// amounts, disables the claim and asks the time service (`url`) for the current time, falling
// back to the device clock when offline or when the request fails. It then places the player
// in the cycle from "NextRewardTime" and "Day", counts down while frames run, and on a claim
// pays the day's coins through the wallet and the coin popup.
//
// Saved: "Day" (1 to 7, default 1) and "NextRewardTime" (the code of date_time.h).

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/rewards/date_time.h"
#include "game/rewards/reward_day_ui.h"

namespace quibbo {

namespace keys {
inline constexpr const char* kDay = "Day";
inline constexpr const char* kNextRewardTime = "NextRewardTime";
}  // namespace keys

class DailyRewardsManagerScript : public qb::Behaviour<DailyRewardsManagerScript> {
  public:
    static constexpr double kRequestTimeoutSeconds = 5.0;
    // An answer is one date and time; anything longer is not one.
    static constexpr std::size_t kMaxAnswerBytes = 4096;

    qb::Ref<qb::GameObject> panelReawrded;  // must be set
    qb::Ref<qb::Button> claimButton;
    qb::Ref<qb::GameObject> loadingOverlay;
    std::vector<RewardDayUI> rewardDays;  // seven, in day order
    std::vector<int> coinsValue;          // day 1 to day 7; seven are needed
    // Tile pictures (sprite names).
    std::string availabe, secondAvailable;
    std::string unavailable, secondUnavailable;
    std::string token, secondToken;
    qb::Ref<qb::Text> timerText;
    qb::Ref<qb::Text> claimText;
    qb::Ref<qb::GameObject> claimEffect;  // template copied at each claim, removed 3 s later
    qb::Ref<qb::GameObject> effectSpawnPoint;
    std::string url;  // the time service, path "/MobileGames/time.php"

    // Run-time.
    DateTime serverTime;
    DateTime nextRewardTime;
    bool isTimeLoaded = false;
    bool isClaiming = false;

    void OpenRewarded();
    void ClaimRewardButton();
    // The reward can be claimed now (the time is known and the countdown is over).
    bool rewardReady() const;

    void start() override;
    void update() override;

  private:
    void InitializeUI();
    void RefreshUI();
    void UpdateClaimButtonState();
    qb::Routine GetBackendTime();
    void ProcessTimeLogic();
    void HandleOfflineMode();
    qb::Routine ProcessClaim();
    void showClaimEffect();
};

}  // namespace quibbo
