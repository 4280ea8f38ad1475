// Sections: start-up and the time request; where the player stands in the cycle; the tiles
// and the claim button; the countdown; the claim.
#include "game/rewards/daily_rewards_manager_script.h"
#include "game/services/funnel_steps.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/prefs/prefs_system.h"
#include "engine/ui/rect_transform.h"
#include "game/popup/anmation_test.h"
#include "game/progress/coin_manager.h"
#include "game/progress/saved_state.h"
#include "game/progress/stored_numbers.h"

namespace quibbo {

namespace {
constexpr std::int64_t kDay = DateTime::kTicksPerDay;
constexpr int kDaysInCycle = 7;
// The times an answer may give; anything else is a clock gone wrong.
const DateTime kEarliestTime = *DateTime::fromParts(2020, 1, 1);
const DateTime kLatestTime = *DateTime::fromParts(2100, 12, 31, 23, 59, 59);

// Accepts the text only when all of it is one number that fits 64 bits: an empty text, "12x" and a
// leading space all give none.
std::optional<DateTime> readStoredTime(const std::string& text) {
    std::int64_t code = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, code);
    if (error != std::errc() || stop != end) return std::nullopt;
    return fromBinary(code);
}

// What of a bad answer goes into the log: its start, on one line.
std::string shortened(const std::string& body) {
    std::string shown = body.substr(0, 40);
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return shown;
}
}  // namespace

// ---- start-up and the time request

void DailyRewardsManagerScript::start() {
    // The offline path never waits for an answer, so the loading state is set up first; set later,
    // it could overwrite the finished result.
    InitializeUI();
    startRoutine(GetBackendTime());
}

void DailyRewardsManagerScript::InitializeUI() {
    // Stops at the shorter of the two lists; further tiles keep the text the scene gave them.
    for (std::size_t i = 0; i < rewardDays.size() && i < coinsValue.size(); ++i)
        if (rewardDays[i].rewardValueText)
            rewardDays[i].rewardValueText->text = std::to_string(coinsValue[i]);
    if (claimButton) claimButton->interactable = false;
    if (loadingOverlay) loadingOverlay->setActive(true);
}

qb::Routine DailyRewardsManagerScript::GetBackendTime() {
    if (loadingOverlay) loadingOverlay->setActive(true);
    qb::NetworkSystem* net = engine().findSystem<qb::NetworkSystem>();
    if (!net || !net->internetReachable()) {
        HandleOfflineMode();
        co_return;
    }
    const std::shared_ptr<const qb::WebRequest> request =
        net->get(url, kRequestTimeoutSeconds, kMaxAnswerBytes);
    auto answered = [request] { return request->isDone(); };
    co_await qb::waitUntil(answered);

    if (!request->succeeded()) {
        // No time service at all is how most desktops start: a calm line for the terminal.
        qb::log::warningShownAs(
            "Server Error, switching to Offline: " + request->error,
            "The time service is not answering; the daily calendar goes by this computer's clock");
        HandleOfflineMode();
        co_return;
    }
    const std::optional<DateTime> time = parseDateTime(request->body);
    if (time && (time->ticks < kEarliestTime.ticks || time->ticks > kLatestTime.ticks)) {
        // A clock far off would close the reward for years, or store a time past the last one
        // a code can name.
        qb::log::warning("Server Error, switching to Offline: the answer '" +
                         shortened(request->body) + "' is outside 2020 to 2100");
        HandleOfflineMode();
    } else if (time) {
        serverTime = *time;
        isTimeLoaded = true;
        ProcessTimeLogic();
    } else {
        // An answer that is no time is a failed request: left alone it would keep the
        // calendar on "LOADING..." until the scene is loaded again.
        qb::log::warning(
            "Server Error, switching to Offline: the answer is not a date and time: '" +
            shortened(request->body) + "'");
        HandleOfflineMode();
    }
}

void DailyRewardsManagerScript::HandleOfflineMode() {
    serverTime = DateTime::now();
    isTimeLoaded = true;
    ProcessTimeLogic();
}

// ---- where the player stands in the cycle

void DailyRewardsManagerScript::ProcessTimeLogic() {
    if (loadingOverlay) loadingOverlay->setActive(false);
    qb::Prefs& store = qb::prefs();
    std::optional<DateTime> stored;
    if (store.hasKey(keys::kNextRewardTime)) {
        const std::string text = store.getString(keys::kNextRewardTime);
        stored = readStoredTime(text);
        // A code that names no time would stop the calendar for good; the reward is offered
        // now instead, and the next claim writes a good code.
        if (!stored)
            qb::log::warning("NextRewardTime '" + text +
                             "' is not a time; the reward is available");
    }
    if (stored && stored->ticksSince(serverTime) > kDay) {
        // Claimed with a clock far ahead: the wait is never longer than a day from now.
        qb::log::warning("NextRewardTime is more than a day ahead of " + serverTime.text() +
                         "; the reward waits a day from now instead");
        stored = serverTime.plusTicks(kDay);
        store.setString(keys::kNextRewardTime, std::to_string(toBinary(*stored)));
    }
    if (stored) {
        nextRewardTime = *stored;
        const DateTime lastClaim = nextRewardTime.plusTicks(-kDay);
        if (serverTime.ticksSince(lastClaim) >= 2 * kDay) {
            store.setInt(keys::kDay, 1);
            nextRewardTime = serverTime;
        }
    } else {
        nextRewardTime = serverTime;
    }
    RefreshUI();
}

// ---- the tiles and the claim button

void DailyRewardsManagerScript::RefreshUI() {
    const int d = readStoredNumber(qb::prefs(), keys::kDay, 1, 1, kDaysInCycle);
    const int c = d < 8 ? d : 1;
    for (std::size_t i = 0; i < rewardDays.size(); ++i) {
        const RewardDayUI& tile = rewardDays[i];
        const int day = static_cast<int>(i) + 1;
        std::string picture;
        if (day < c)
            picture = i == 6 ? secondToken : token;
        else if (day == c)
            picture = c == 7 ? secondAvailable : availabe;
        else
            picture = i == 6 ? secondUnavailable : unavailable;
        if (tile.dayImage) tile.dayImage->sprite = picture;
        if (tile.checkMark) tile.checkMark->setActive(day < c);
    }
    UpdateClaimButtonState();
}

// While a countdown runs this only switches the button off; the texts are then written by update.
void DailyRewardsManagerScript::UpdateClaimButtonState() {
    if (!isTimeLoaded) {
        if (claimButton) claimButton->interactable = false;
        if (claimText) claimText->text = "LOADING...";
    } else if (nextRewardTime.ticksSince(serverTime) <= 0) {
        if (claimButton) claimButton->interactable = true;
        if (claimText) claimText->text = "CLAIM REWARD!";
        if (timerText) timerText->text = "READY!";
    } else if (claimButton) {
        claimButton->interactable = false;
    }
}

// False until a time has been loaded, so neither the notice badge nor ClaimRewardButton acts on
// the initial field values.
bool DailyRewardsManagerScript::rewardReady() const {
    return isTimeLoaded && nextRewardTime.ticksSince(serverTime) <= 0;
}

void DailyRewardsManagerScript::OpenRewarded() {
    if (engine().activeSceneName() == scenes::kTutorial) return;
    if (panelReawrded) panelReawrded->setActive(true);
    // The tiles are drawn again from the stored day at each opening.
    RefreshUI();
}

// ---- the countdown

void DailyRewardsManagerScript::update() {
    // With no time loaded, or with the reward ready, there is nothing to count, and the texts set
    // by UpdateClaimButtonState stay.
    if (!isTimeLoaded || nextRewardTime.ticksSince(serverTime) <= 0) return;
    // The clock advances in whole milliseconds: a frame of 0.0166 s is 16.6 ms and counts as 17.
    const double milliseconds = std::round(double(engine().time().deltaTime) * 1000.0);
    serverTime = serverTime.plusTicks(static_cast<std::int64_t>(milliseconds) *
                                      DateTime::kTicksPerMillisecond);
    const std::int64_t remaining = nextRewardTime.ticksSince(serverTime);
    if (remaining > 0) {
        const std::string countdown = countdownText(remaining);
        if (timerText) timerText->text = countdown;
        if (claimText) claimText->text = "NEXT IN " + countdown;
    } else {
        // Reached in the one frame that ends the countdown; from the next frame the check at the
        // top returns early.
        UpdateClaimButtonState();
    }
}

// ---- the claim

void DailyRewardsManagerScript::ClaimRewardButton() {
    // Does not rely on the button being disabled. isClaiming stays set through the closing wait of
    // ProcessClaim, so a second call in that time starts nothing.
    if (isClaiming || !rewardReady()) return;
    funnel::report(funnel::kFirstDailyReward);
    startRoutine(ProcessClaim());
}

void DailyRewardsManagerScript::showClaimEffect() {
    if (!claimEffect) return;
    qb::Transform& spawn = effectSpawnPoint ? effectSpawnPoint->transform() : transform();
    qb::GameObject& copy =
        engine().instantiate(*claimEffect, spawn.position(), glm::quat(1.f, 0.f, 0.f, 0.f));
    // A copy with a RectTransform belongs to the interface, so it goes under the panel; its
    // position is set again after the change of parent.
    if (copy.getComponent<qb::RectTransform>() && panelReawrded) {
        copy.transform().setParent(&panelReawrded->transform(), false);
        copy.transform().setPosition(effectSpawnPoint ? effectSpawnPoint->transform().position()
                                                      : panelReawrded->transform().position());
    }
    // Makes the copy show even when its template is kept inactive.
    copy.setActive(true);
    engine().destroy(copy, 3.0);
}

qb::Routine DailyRewardsManagerScript::ProcessClaim() {
    isClaiming = true;
    if (claimButton) claimButton->interactable = false;
    showClaimEffect();

    qb::Prefs& store = qb::prefs();
    const int d = readStoredNumber(store, keys::kDay, 1, 1, kDaysInCycle);
    const int last = std::min(6, static_cast<int>(coinsValue.size()) - 1);
    const int amount = last < 0 ? 0 : coinsValue[std::clamp(d - 1, 0, last)];
    if (AnmationTest::instance) {
        // Every claim celebrates, a new player's first one too: the switch starts off and only
        // the ad buttons have a reason to keep it so.
        AnmationTest::allowAnimation = true;
        AnmationTest::instance->DailyRewardAD();
        AnmationTest::instance->ShowCoinsAmount(std::to_string(amount));
    }
    {
        // The coins, the day and the next time together: a claim paid without its day would
        // be paid again at the next start.
        const qb::Prefs::Transaction claim(store);
        if (CoinManager::Instance) CoinManager::Instance->AddCoins(amount);
        store.setInt(keys::kDay, d + 1 >= 8 ? 1 : d + 1);
        nextRewardTime = serverTime.plusTicks(kDay);
        store.setString(keys::kNextRewardTime, std::to_string(toBinary(nextRewardTime)));
    }
    RefreshUI();

    co_await qb::waitSeconds(2.5);
    // The flag first: a calendar kept under its own panel stops with it.
    isClaiming = false;
    if (panelReawrded) panelReawrded->setActive(false);
}

}  // namespace quibbo
