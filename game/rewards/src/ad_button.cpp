// AdButton: the day's limit, the tap, the hand-over to the level controller and the count.
#include "game/rewards/ad_button.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/prefs/prefs_system.h"
#include "engine/ui/button.h"
#include "game/popup/anmation_test.h"
#include "game/progress/stored_numbers.h"

namespace quibbo {

void AdButton::onEnable() {
    showDailyLimit();
}

void AdButton::start() {
    CheckResetDailyLimit();
}

std::string AdButton::todayText() const {
    return today ? today() : deviceLocalDate();
}

namespace {
// A date the game wrote, YYYY-MM-DD, which sorts as time runs; an older save's regional date
// (12/24/26, 24.12.2026) is not one.
bool isGameDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}
}  // namespace

void AdButton::CheckResetDailyLimit() {
    // Formed here, as every path starts with this check: the ad service may report to a
    // button on a panel that has never been shown, which had no first frame.
    saveKey = "AdLimit_" + rewardTypeName(type);
    qb::Prefs& store = qb::prefs();
    const std::string last = store.getString(saveKey + "_LastDate", "");
    const std::string now = todayText();
    // The latest date seen counts: a clock put back keeps the day's count, and one put forward
    // again to that day starts no new one.
    if (isGameDate(last) && now <= last) return;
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
    const int count = addToStoredCount(store, saveKey + "_Count", 1);
    store.save();
    qb::log::info("Ad rewarded! Usage today: " + std::to_string(count) + "/" +
                  std::to_string(DAILY_LIMIT));
    if (awaitingView.get() == this) awaitingView = nullptr;
    for (AdButton* button : engine().findObjectsOfType<AdButton>())
        if (button->type == type) button->showDailyLimit();
}

}  // namespace quibbo
