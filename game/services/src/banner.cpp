/*
 * Creates a banner at the bottom of the screen and shows it once the ads SDK is ready, whether
 * that was before start or comes later through sdkInitialized.
 */
#include "game/services/banner.h"

#include "engine/ads/ads.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace quibbo {

void BANNER::start() {
    qb::AdsSystem& ads = qb::ads();
    ads.setSdkKey(adBuildSettings().sdkKey);
    const qb::Ref<BANNER> self = this;
    // Added before initializeSdk is called, so that even an immediate finish is heard.
    initListener_ = ads.sdkInitialized.addListener([self] {
        if (self) self->createBanner();
    });
    if (ads.isInitialized())
        createBanner();
    else
        ads.initializeSdk();
}

void BANNER::onDestroy() {
    // The ads system may already be gone at shutdown.
    if (qb::AdsSystem* ads = engine().findSystem<qb::AdsSystem>())
        ads->sdkInitialized.removeListener(initListener_);
}

void BANNER::createBanner() {
    qb::log::info("Banner: Creating...");
    qb::AdsSystem& ads = qb::ads();
    ads.createBanner(bannerADUnitId, qb::BannerPosition::BottomCenter);
    ads.setBannerBackgroundColor(bannerADUnitId, {0.f, 0.f, 0.f, 1.f});
    ads.showBanner(bannerADUnitId);
}

}  // namespace quibbo
