#include "kit/ad_services.h"

#include "game/popup/anmation_test.h"
#include "game/rewards/ad_button.h"
#include "game/services/adverra_manager.h"
#include "game/services/banner.h"
#include "game/services/rewarded_ads.h"

namespace quibbo::ad_services {

namespace {
// After each paid view: one use counted on the button whose offer it answers, then the coin
// popup.
void rewardPaid() {
    if (AdButton* button = AdButton::awaitingView.get()) button->AddCoinsAnimation();
    if (AnmationTest* popup = AnmationTest::instance.get()) {
        popup->DailyRewardAD();
        popup->ShowCoinsAmount(std::to_string(RewardedAds::kCoinsPerView));
    }
}
}  // namespace

void addAdServices(qb::Scene& scene) {
    scene.createObject("AdverraManager").addComponent<AdverraManager>();
    scene.createObject("RewardedAds").addComponent<RewardedAds>().rewardPaid = rewardPaid;
}

// The menu and the level scenes carry the banner; the tutorial keeps its story strip free and
// the runner its lanes.
void addBanner(qb::Scene& scene) {
    scene.createObject("BANNER").addComponent<BANNER>();
}

}  // namespace quibbo::ad_services
