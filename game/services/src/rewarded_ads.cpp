// RewardedAds: set-up, showing, the retries of failed loads, and the reward.
#include "game/services/rewarded_ads.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/ads.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/long_lived.h"
#include "engine/prefs/prefs_system.h"
#include "game/progress/coin_balance.h"

namespace quibbo {

// Requests rewarded ads ahead of need, shows one when asked and pays for a completed view. start
// connects the SDK's events to the private handlers, which form a loop: a failed load schedules a
// retry, a successful one clears the failure count, and a closed ad leads to the next load. The
// reward arrives as an event of its own, apart from that loop. Only the copy that claims the
// instance in awake registers listeners.
void RewardedAds::awake() {
    claimed_ = qb::claimLongLivedInstance(Instance, *this);
}

void RewardedAds::start() {
    if (!claimed_) return;
    qb::AdsSystem& ads = qb::ads();
    const qb::Ref<RewardedAds> self = this;
    listeners_[0] = ads.rewarded.loaded.addListener([self](const std::string&) {
        if (self) self->OnRewardedAdLoaded();
    });
    listeners_[1] =
        ads.rewarded.loadFailed.addListener([self](const std::string&, const std::string& error) {
            if (self) self->OnRewardedAdLoadFailed(error);
        });
    listeners_[2] = ads.rewarded.hidden.addListener([self](const std::string&) {
        if (self) self->OnRewardedAdHidden();
    });
    listeners_[3] = ads.rewarded.rewardReceived.addListener([self](const std::string&) {
        if (self) self->OnRewardedAdReceivedReward();
    });
    // An ad that could not be displayed is handled like a closed one, so a replacement is
    // requested in both cases.
    listeners_[4] =
        ads.rewarded.displayFailed.addListener([self](const std::string&, const std::string&) {
            if (self) self->OnRewardedAdHidden();
        });
    // Otherwise the first load comes with the SDK's start (AdverraManager).
    if (ads.isInitialized()) LoadRewardedAd();
}

void RewardedAds::onDestroy() {
    if (!claimed_) return;
    // Each id belongs to the event that issued it, so the indices here must match those used in
    // start.
    if (qb::AdsSystem* ads = engine().findSystem<qb::AdsSystem>()) {
        ads->rewarded.loaded.removeListener(listeners_[0]);
        ads->rewarded.loadFailed.removeListener(listeners_[1]);
        ads->rewarded.hidden.removeListener(listeners_[2]);
        ads->rewarded.rewardReceived.removeListener(listeners_[3]);
        ads->rewarded.displayFailed.removeListener(listeners_[4]);
    }
}

void RewardedAds::ShowRewardedAd() {
    qb::log::info("getting");
    qb::AdsSystem& ads = qb::ads();
    if (ads.isRewardedAdReady(adUnitId))
        ads.showRewardedAd(adUnitId);
    else
        LoadRewardedAd();
}

void RewardedAds::LoadRewardedAd() {
    qb::ads().loadRewardedAd(adUnitId);
}

// Doubles with each failure up to the cap: 1 gives 2 s, 3 gives 8 s, 6 gives 64 s, and 7 is cut
// back to 6 and gives 64 s again.
double RewardedAds::retryDelay(int failures) {
    return std::pow(2.0, std::min(kLongestRetryExponent, failures));
}

void RewardedAds::OnRewardedAdLoaded() {
    retryAttempt = 0;
}

void RewardedAds::OnRewardedAdLoadFailed(const std::string& error) {
    // Counted before the delay is worked out, so the first failure waits 2 s and not 1 s.
    retryAttempt += 1;
    const double delay = retryDelay(retryAttempt);
    qb::log::info("Rewarded ad failed to load (" + error + "); retrying in " +
                  std::to_string(static_cast<int>(delay)) + " s");
    startRoutine(retryLoad(delay));
}

// Real time: the lose panel stops game time, and its skip offer needs the ad.
qb::Routine RewardedAds::retryLoad(double realSeconds) {
    co_await qb::waitRealSeconds(realSeconds);
    LoadRewardedAd();
}

void RewardedAds::OnRewardedAdHidden() {
    LoadRewardedAd();
}

void RewardedAds::OnRewardedAdReceivedReward() {
    // The payment and what its listeners write for it (the wallet, the button's count) together.
    const qb::Prefs::Transaction payment(qb::prefs());
    // The coins come first, so the handlers and the hook run after the balance has changed. The
    // transaction object lives until the function returns and therefore spans all three steps.
    earnCoins(kCoinsPerView);
    if (!OnRewardSuccess.empty()) OnRewardSuccess.raise();
    if (rewardPaid) rewardPaid();
}

}  // namespace quibbo
