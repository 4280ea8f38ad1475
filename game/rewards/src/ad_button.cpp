// AdButton: the day's limit, the tap, the hand-over to the level controller and the count.
#include "game/rewards/ad_button.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/prefs/prefs_system.h"
#include "engine/ui/button.h"
#include "game/popup/anmation_test.h"

namespace quibbo {

void AdButton::onEnable() {
    showDailyLimit();
}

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
    store.setInt(saveKey + "_Count", 0);
    store.setString(saveKey + "_LastDate", now);
    store.save();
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
    currentCount = qb::prefs().getInt(saveKey + "_Count", 0);
    if (currentCount < DAILY_LIMIT) {
        ExecuteReward();
    } else {
        qb::log::info("Daily limit reached for this reward.");
        showDailyLimit();
    }
}

// A spent offer says so, rather than do nothing when tapped.
void AdButton::showDailyLimit() {
    CheckResetDailyLimit();
    const bool spent = qb::prefs().getInt(saveKey + "_Count", 0) >= DAILY_LIMIT;
    if (auto* button = getComponent<qb::Button>()) button->interactable = !spent;
    if (!label) return;
    if (label->text != spentText) offerText_ = label->text;
    label->text = spent ? spentText : offerText_;
}

void AdButton::ExecuteReward() {
    if (levelOffer && levelOffer(type)) awaitingView = this;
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
    // From the stored count, after the day check: another button of the kind may have paid
    // since this one's tap read currentCount.
    CheckResetDailyLimit();
    qb::Prefs& store = qb::prefs();
    const int count = store.getInt(saveKey + "_Count", 0) + 1;
    store.setInt(saveKey + "_Count", count);
    store.setString(saveKey + "_LastDate", todayText());
    store.save();
    qb::log::info("Ad rewarded! Usage today: " + std::to_string(count) + "/" +
                  std::to_string(DAILY_LIMIT));
    if (awaitingView.get() == this) awaitingView = nullptr;
    for (AdButton* button : engine().findObjectsOfType<AdButton>())
        if (button->type == type) button->showDailyLimit();
}

}  // namespace quibbo
