// AdverraManager: set-up, the banner per scene, and the interstitial after losses.
#include "game/services/adverra_manager.h"

#include "engine/ads/ads.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/long_lived.h"
#include "engine/prefs/prefs_system.h"
#include "game/progress/saved_state.h"
#include "game/progress/stored_numbers.h"

namespace quibbo {

namespace {
// Starts the ad SDK, switches the banner as scenes load and counts losses towards an interstitial.
// awake claims the single instance and starts the SDK. start registers the listeners, and
// OnSdkInitialized, reached by callback or directly from start, requests the first ads and creates
// the banner. LogLoss is called from outside and keeps its count in the prefs store, so it carries
// over between runs.
constexpr glm::vec4 kOpaqueBlack{0.f, 0.f, 0.f, 1.f};
}

void AdverraManager::awake() {
    claimed_ = qb::claimLongLivedInstance(Instance, *this);
    // A rejected copy stops here, or it would set the key and start the SDK a second time.
    if (!claimed_) return;
    qb::AdsSystem& ads = qb::ads();
    ads.setSdkKey(adBuildSettings().sdkKey);
    ads.initializeSdk();
}

void AdverraManager::start() {
    if (!claimed_) return;
    qb::AdsSystem& ads = qb::ads();
    bannerLoadedListener_ =
        ads.banner.loaded.addListener([](const std::string&) { qb::log::info("Banner Loaded"); });
    bannerFailedListener_ =
        ads.banner.loadFailed.addListener([](const std::string&, const std::string& error) {
            qb::log::info("Banner Failed: " + error);
        });
    // Copied once into a set for the lookup at each scene load, so changing bannerScenes after
    // this has no effect.
    bannerScenesSet = std::set<std::string>(bannerScenes.begin(), bannerScenes.end());
    // The handlers hold this reference and test it before use, since an event could arrive once
    // the component is gone.
    const qb::Ref<AdverraManager> self = this;
    initListener_ = ads.sdkInitialized.addListener([self] {
        if (self) self->OnSdkInitialized();
    });
    interstitialHiddenListener_ = ads.interstitial.hidden.addListener([self](const std::string&) {
        if (self) self->LoadInterstitial();
    });
    sceneListener_ = engine().addSceneLoadedListener([self](qb::Scene& scene) {
        if (self) self->OnSceneLoaded(scene);
    });
    // The SDK may have finished starting before this first frame: its callback came and went.
    if (ads.isInitialized() && !isInitialized) OnSdkInitialized();
}

void AdverraManager::onDestroy() {
    if (!claimed_) return;
    engine().removeSceneLoadedListener(sceneListener_);
    // The lookup is tested for null, so teardown still works when the ad system no longer exists.
    if (qb::AdsSystem* ads = engine().findSystem<qb::AdsSystem>()) {
        ads->sdkInitialized.removeListener(initListener_);
        ads->banner.loaded.removeListener(bannerLoadedListener_);
        ads->banner.loadFailed.removeListener(bannerFailedListener_);
        ads->interstitial.hidden.removeListener(interstitialHiddenListener_);
    }
}

void AdverraManager::OnSdkInitialized() {
    isInitialized = true;
    LoadInterstitial();
    LoadRewardedAd();
    CreateBanner();
}

void AdverraManager::CreateBanner() {
    qb::AdsSystem& ads = qb::ads();
    ads.createBanner(bannerAdUnitId, qb::BannerPosition::BottomCenter);
    ads.setBannerBackgroundColor(bannerAdUnitId, kOpaqueBlack);
    // Hidden until a scene of the list loads.
    ads.hideBanner(bannerAdUnitId);
}

void AdverraManager::OnSceneLoaded(const qb::Scene& scene) {
    // The flag is set in the same call that creates the banner, so before that this class has none
    // to show or hide.
    if (!isInitialized) return;
    if (bannerScenesSet.contains(scene.name()))
        qb::ads().showBanner(bannerAdUnitId);
    else
        qb::ads().hideBanner(bannerAdUnitId);
}

void AdverraManager::LoadInterstitial() {
    qb::ads().loadInterstitial(interstitialAdUnitId);
}

void AdverraManager::LoadRewardedAd() {
    qb::ads().loadRewardedAd(rewardedAdUnitId);
}

void AdverraManager::LogLoss() {
    qb::Prefs& store = qb::prefs();
    // With a stored count of 3, this loss makes 4 and the method returns below; the next makes 5
    // and goes on to the ad.
    const int losses = addToStoredCount(store, keys::kGlobalDeathCounter, 1);
    store.save();
    if (losses < kLossesBeforeInterstitial) return;
    qb::AdsSystem& ads = qb::ads();
    if (!ads.isInterstitialReady(interstitialAdUnitId)) {
        // The counter keeps counting: the next loss tries again.
        LoadInterstitial();
        return;
    }
    ads.showInterstitial(interstitialAdUnitId);
    // Reset only on the path that shows an ad, so the next one needs five further losses.
    store.setInt(keys::kGlobalDeathCounter, 0);
    store.save();
}

}  // namespace quibbo
