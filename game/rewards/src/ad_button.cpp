// AdButton: the day's limit, the tap, the hand-over to the level controller and the count.
#include "game/rewards/ad_button.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/prefs/prefs_system.h"
#include "game/popup/anmation_test.h"
#include "game/progress/stored_numbers.h"

namespace quibbo {

void AdButton::start() {
    CheckResetDailyLimit();
}

std::string AdButton::todayText() const {
    return today ? today() : deviceShortDate();
}

void AdButton::CheckResetDailyLimit() {
    // Formed here, as every path starts with this check: the ad service may report to a
    // button on a panel that has never been shown, which had no first frame.
    saveKey = "AdLimit_" + rewardTypeName(type);
    qb::Prefs& store = qb::prefs();
    const std::string last = store.getString(saveKey + "_LastDate", "");
    const std::string now = todayText();
    if (last == now) return;
    const qb::Prefs::Transaction newDay(store);
    store.setInt(saveKey + "_Count", 0);
    store.setString(saveKey + "_LastDate", now);
}

void AdButton::OnBtnClick() {
    // The coin popup of this reward plays only for a tap that can reach an ad.
    AnmationTest::allowAnimation = false;
    if (!qb::network().internetReachable()) {
        if (showNoInternetPanel) showNoInternetPanel();
        return;
    }
    AnmationTest::allowAnimation = true;
    CheckResetDailyLimit();
    currentCount = readStoredCount(qb::prefs(), saveKey + "_Count");
    if (currentCount < DAILY_LIMIT)
        ExecuteReward();
    else
        qb::log::info("Daily limit reached for this reward.");
}

void AdButton::ExecuteReward() {
    if (levelOffer) levelOffer(type);
    // The coins button sparkles at the tap, not after the ad.
    if (type == RewardType::ExtraCoins) PlayEffect();
}

void AdButton::PlayEffect() {
    if (!effectPrefab) return;
    const glm::vec3 at = spawnPoint ? spawnPoint->transform().position() : transform().position();
    qb::GameObject& copy = engine().instantiate(*effectPrefab, at, glm::quat(1.f, 0.f, 0.f, 0.f));
    engine().destroy(copy, destroyAfter);
}

void AdButton::AddCoinsAnimation() {
    // From the stored count, after the day check: the ad service reports every paid view to
    // this button, also views it did not start, when currentCount was never read.
    CheckResetDailyLimit();
    qb::Prefs& store = qb::prefs();
    int count = 0;
    {
        const qb::Prefs::Transaction view(store);
        count = addToStoredCount(store, saveKey + "_Count", 1);
        store.setString(saveKey + "_LastDate", todayText());
    }
    qb::log::info("Ad rewarded! Usage today: " + std::to_string(count) + "/" +
                  std::to_string(DAILY_LIMIT));
}

}  // namespace quibbo
