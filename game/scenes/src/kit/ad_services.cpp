#include "kit/ad_services.h"

#include "game/level/level_numbers.h"
#include "game/popup/anmation_test.h"
#include "game/progress/saved_state.h"
#include "game/rewards/ad_button.h"
#include "game/services/adverra_manager.h"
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

// The menu and the level scenes carry the banner; the tutorial keeps its story strip free.
std::vector<std::string> bannerScenes() {
    std::vector<std::string> names{scenes::kStart};
    for (int first : {1, 11, 21, 31, 41}) names.push_back(levelSceneName(first));
    return names;
}
}  // namespace

void addAdServices(qb::Scene& scene) {
    scene.createObject("AdverraManager").addComponent<AdverraManager>().bannerScenes =
        bannerScenes();
    scene.createObject("RewardedAds").addComponent<RewardedAds>().rewardPaid = rewardPaid;
}

}  // namespace quibbo::ad_services
