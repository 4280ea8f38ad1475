#pragma once
// AdverraManager: sets the ad SDK up, owns the banner and the interstitial and counts losses.
// The first one created claims Instance and survives scene loads; later copies remove their
// object at creation.
//
// Set-up: at creation the SDK key is set and the SDK started; once it reports that it is
// initialised, an interstitial and a rewarded ad are loaded and the banner is created at the
// bottom centre on opaque black, hidden. From then on every scene load shows the banner when
// the scene's name is in bannerScenes and hides it otherwise.
//
// LogLoss (the level flow, at each loss): "GlobalDeathCounter" + 1, saved at once; from the
// fifth loss on an interstitial is shown when one is ready (the counter back to 0, saved at
// once), else one is loaded and the next loss tries again.

#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "game/services/ad_build_settings.h"

namespace quibbo {

class AdverraManager : public qb::Behaviour<AdverraManager> {
  public:
    static inline qb::Ref<AdverraManager> Instance;

    std::string interstitialAdUnitId = adBuildSettings().interstitialAdUnitId;
    std::string rewardedAdUnitId = adBuildSettings().rewardedAdUnitId;
    std::string bannerAdUnitId = adBuildSettings().bannerAdUnitId;
    bool isInitialized = false;
    // Scenes that show the banner; the scenes of the game set their own list.
    std::vector<std::string> bannerScenes{"Game", "Level1", "Level2"};
    std::set<std::string> bannerScenesSet;  // built before the first frame

    // Losses needed before an interstitial (the fifth loss shows one).
    static constexpr int kLossesBeforeInterstitial = 5;

    void LogLoss();
    void LoadInterstitial();
    void LoadRewardedAd();

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void OnSdkInitialized();
    void OnSceneLoaded(const qb::Scene& scene);
    void CreateBanner();

    bool claimed_ = false;  // this is the instance (a later copy only removes itself)
    int sceneListener_ = 0;
    int initListener_ = 0, bannerLoadedListener_ = 0, bannerFailedListener_ = 0,
        interstitialHiddenListener_ = 0;
};

}  // namespace quibbo
