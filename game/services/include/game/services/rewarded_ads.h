#pragma once
// RewardedAds: the rewarded advertisement. The first one created claims Instance and survives
// scene loads; later copies remove their object at creation.
//
// ShowRewardedAd shows a rewarded ad when one is ready, else starts loading one (nothing more:
// the caller's handler stays registered and the player may press again). Failed loads are
// retried after 2, 4, 8 ... 64 s of real time (then every 64 s); a load that succeeds resets
// the delay. A hidden ad, or one that failed to show, is followed at once by the next load.
//
// Each view watched to its end, in this order: 10 coins to the player's balance (both coin
// keys, through the wallet when there is one), saved at once; OnRewardSuccess
// raised; then rewardPaid, the hook the scene builders connect to the level's ad button and
// the coin popup (the service knows neither).

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/services/ad_build_settings.h"
#include "game/services/handler_list.h"

namespace quibbo {

class RewardedAds : public qb::Behaviour<RewardedAds> {
  public:
    static inline qb::Ref<RewardedAds> Instance;
    // Raised once for each completed view, before the hook below.
    static inline HandlerList OnRewardSuccess;

    std::string adUnitId = adBuildSettings().rewardedAdUnitId;
    int retryAttempt = 0;
    // After the coins and OnRewardSuccess; unset: nothing more happens.
    std::function<void()> rewardPaid;

    static constexpr int kCoinsPerView = 10;
    static constexpr int kLongestRetryExponent = 6;  // 2^6 = 64 s

    void ShowRewardedAd();
    void LoadRewardedAd();
    // Seconds before the next load after `failures` failed loads in a row.
    static double retryDelay(int failures);

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void OnRewardedAdLoaded();
    void OnRewardedAdLoadFailed(const std::string& error);
    void OnRewardedAdHidden();
    void OnRewardedAdReceivedReward();
    qb::Routine retryLoad(double realSeconds);

    bool claimed_ = false;
    int listeners_[5] = {};
};

}  // namespace quibbo
