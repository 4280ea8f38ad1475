// The daily calendar against the local time service: the cycle, the countdown, the claim, and
// every way the service can fail ending on the device clock with nothing paid twice.
#include <chrono>
#include <climits>
#include <cstdlib>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/net/network.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/progress/saved_state.h"
#include "game/rewards/daily_rewards_manager_script.h"
#include "game/rewards/ui_controller.h"
#include "rewards_fixture.h"
#include "support/time_service_process.h"

namespace quibbo::test {
namespace {

using qb::test::refusedUrl;
using qb::test::TimeServiceProcess;

// The same instant in two forms: the text handed to the service and the value the checks compare
// with. Change both together.
constexpr const char* kNow = "2026-03-10 12:00:00";
const DateTime kNowTime = *DateTime::fromParts(2026, 3, 10, 12, 0, 0);
constexpr std::int64_t kHour = DateTime::kTicksPerHour;

// Each test puts its saved values in the store, builds the component with calendar() and then
// waits in loadTime(). Times come over a real local connection, so frames and real time both have
// to pass before anything can be claimed.
class Calendar : public RewardsTest {
  protected:
    // Keeps the result independent of the machine's own network; the offline case below overrides
    // it.
    Calendar() { qb::network().forceReachable(true); }

    // Wires a whole calendar without running a frame, so the fields and the stored values are all
    // in place before the first step.
    DailyRewardsManagerScript& calendar(const std::string& url) {
        qb::GameObject& root = uiObject("DailyRewards");
        DailyRewardsManagerScript& c = root.addComponent<DailyRewardsManagerScript>();
        c.url = url;
        c.panelReawrded = uiObject("Panel");
        c.loadingOverlay = uiObject("Loading", c.panelReawrded.get());
        c.claimButton = uiObject("Claim", c.panelReawrded.get()).addComponent<qb::Button>();
        c.claimText = uiObject("ClaimText", c.panelReawrded.get()).addComponent<qb::Text>();
        c.timerText = uiObject("Timer", c.panelReawrded.get()).addComponent<qb::Text>();
        // Day n pays entry n - 1. The amounts all differ, so the balance after a claim tells which
        // day was paid: day 3 gives 30, day 7 gives 100.
        c.coinsValue = {10, 20, 30, 40, 50, 60, 100};
        // The "second" pictures belong to the seventh tile, which the other six never show;
        // distinct strings let pictures() tell the two sets apart.
        c.availabe = "avail";
        c.secondAvailable = "avail7";
        c.unavailable = "later";
        c.secondUnavailable = "later7";
        c.token = "claimed";
        c.secondToken = "claimed7";
        // Tiles are pushed in day order, so index 0 is day 1 and index 6 is day 7.
        for (int i = 0; i < 7; ++i) {
            qb::GameObject& tile = uiObject("Tile", c.panelReawrded.get());
            c.rewardDays.push_back({tile.addComponent<qb::Image>(), uiObject("Check", &tile),
                                    uiObject("Amount", &tile).addComponent<qb::Text>()});
        }
        return c;
    }

    // Frames until the time has arrived (from the service or the device), in real time.
    void loadTime(const DailyRewardsManagerScript& c) {
        // 800 rounds of 10 ms are at least 8 s, long enough for the case that has to outlast the 5
        // s limit. Without the sleep the frames would run out before another process could answer.
        for (int i = 0; i < 800 && !c.isTimeLoaded; ++i) {
            engine.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // ASSERT macros return from the function they stand in, so this helper has to return void.
        ASSERT_TRUE(c.isTimeLoaded);
    }

    // Day 1 comes first, so one comparison checks the whole row.
    std::vector<std::string> pictures(const DailyRewardsManagerScript& c) {
        std::vector<std::string> out;
        for (const RewardDayUI& t : c.rewardDays) out.push_back(t.dayImage->sprite);
        return out;
    }
    int checkMarks(const DailyRewardsManagerScript& c) {
        int n = 0;
        for (const RewardDayUI& t : c.rewardDays) n += t.checkMark->activeSelf();
        return n;
    }
    // Writes the form a claim leaves behind, the toBinary code as decimal text. It has to run
    // before the calendar loads its time.
    void storeNext(const DateTime& next) {
        store().setString(keys::kNextRewardTime, std::to_string(toBinary(next)));
    }
};

// Checks the calendar twice: after one frame, while the answer is still awaited, and again once
// the time is in.
TEST_F(Calendar, FirstRunOffersDayOneAtOnce) {
    TimeServiceProcess service({"--fake-time", kNow});
    DailyRewardsManagerScript& c = calendar(service.url());
    engine.step();
    EXPECT_TRUE(c.loadingOverlay->activeSelf());
    EXPECT_FALSE(c.claimButton->interactable);
    // The amounts don't wait for the service; index 6 is day 7.
    EXPECT_EQ(c.rewardDays[6].rewardValueText->text, "100");
    loadTime(c);
    EXPECT_EQ(c.serverTime.ticks, kNowTime.ticks);
    // The service's text names no zone, so its time is Unspecified, while the device clock gives
    // Local. The kind therefore shows which of the two answered.
    EXPECT_EQ(c.serverTime.kind, DateTimeKind::Unspecified);
    EXPECT_FALSE(c.loadingOverlay->activeSelf());
    EXPECT_EQ(pictures(c), (std::vector<std::string>{"avail", "later", "later", "later", "later",
                                                     "later", "later7"}));
    EXPECT_TRUE(c.claimButton->interactable);
    EXPECT_EQ(c.claimText->text, "CLAIM REWARD!");
    EXPECT_EQ(c.timerText->text, "READY!");
    // Offering day 1 writes nothing; the day is stored by a claim.
    EXPECT_FALSE(store().hasKey(keys::kDay));
}

TEST_F(Calendar, ClaimingDayThreePaysItsAmountOnceAndStartsTheNextDay) {
    TimeServiceProcess service({"--fake-time", kNow});
    CoinManager& coins = wallet();
    store().setInt(keys::kDay, 3);
    DailyRewardsManagerScript& c = calendar(service.url());
    // The claim is expected to close the panel, so it has to be open first.
    c.panelReawrded->setActive(true);
    loadTime(c);
    // Of the three calls the first pays. The second comes in the same frame and the third half a
    // second later, both while the claim is still in progress.
    c.ClaimRewardButton();
    c.ClaimRewardButton();  // a second tap during the claim
    engine.run(0.5);
    c.ClaimRewardButton();
    // A wallet with nothing stored opens at 50, and day 3 adds 30.
    EXPECT_EQ(coins.totalCoins, 50 + 30);
    EXPECT_EQ(store().getInt(keys::kDay), 4);
    // The wait counts from the service's time, so the next reward is stored as noon on 11 March.
    EXPECT_EQ(store().getString(keys::kNextRewardTime),
              std::to_string(toBinary(kNowTime.plusTicks(24 * kHour))));
    EXPECT_EQ(pictures(c), (std::vector<std::string>{"claimed", "claimed", "claimed", "avail",
                                                     "later", "later", "later7"}));
    EXPECT_EQ(checkMarks(c), 3);
    EXPECT_FALSE(c.claimButton->interactable);
    // About half a second of the 24 hours has run, and the text drops the fraction: 23:59:59.5
    // shows as 23:59:59.
    EXPECT_EQ(c.claimText->text, "NEXT IN 23:59:59");
    EXPECT_TRUE(c.panelReawrded->activeSelf());
    engine.run(2.1);
    EXPECT_FALSE(c.panelReawrded->activeSelf());
    EXPECT_FALSE(c.isClaiming);
    // The claim is over by now, so it is the running countdown that has to refuse this tap.
    c.ClaimRewardButton();
    EXPECT_EQ(coins.totalCoins, 80) << "the next day waits its 24 hours";
}

// A save's numbers outside their range are mended, one warning each, and a claim at the top of
// the balance holds there instead of wrapping to a negative one.
TEST_F(Calendar, StoredNumbersOutsideTheirRangeAreMendedAndTheBalanceNeverWraps) {
    TimeServiceProcess service({"--fake-time", kNow});
    // Day 3 on a full balance stays at INT_MAX and still moves on to day 4. Day 100 is mended to
    // day 7: 60 + 100 gives 160 and the cycle returns to day 1, with one warning because the coins
    // were in range.
    const struct Case {
        int storedCoins, storedDay;
        int coins, day;  // after the claim
        int warnings;
    } cases[] = {
        {INT_MAX, 3, INT_MAX, 4, 0},
        {-5, -5, 10, 2, 2},  // mended to 0 coins and day 1, which pays 10
        {60, 100, 160, 1, 1},
        {60, INT_MAX, 160, 1, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.storedCoins) + " coins, day " + std::to_string(k.storedDay));
        // Also removes the next reward time left by the previous case, which would otherwise hold
        // this claim back.
        store().deleteAll();
        store().setInt(keys::kTotalCoins, k.storedCoins);
        store().setInt(keys::kDay, k.storedDay);
        // The log runs on across the cases, so the warnings are counted from here. It is taken
        // before the wallet and the calendar exist, as either may warn while reading its number.
        const std::size_t linesBefore = log.lines().size();
        CoinManager& coins = wallet();
        DailyRewardsManagerScript& c = calendar(service.url());
        loadTime(c);
        c.ClaimRewardButton();
        EXPECT_EQ(coins.totalCoins, k.coins);
        EXPECT_EQ(store().getInt(keys::kTotalCoins), k.coins);
        EXPECT_EQ(store().getInt(keys::kDay), k.day);
        int warnings = 0;
        for (std::size_t i = linesBefore; i < log.lines().size(); ++i)
            warnings += log.lines()[i].message.find("is outside") != std::string::npos;
        EXPECT_EQ(warnings, k.warnings);
        // The next case needs a wallet and a calendar that read its own stored numbers.
        engine.destroy(c.gameObject());
        engine.destroy(coins.gameObject());
        engine.step();
    }
}

// A clock or an answer far ahead never locks the player out: an answer outside 2020 to 2100 is a
// failed request (the device clock answers), and a next reward time stored more than a day
// ahead is brought back to a day ahead with one line.
TEST_F(Calendar, TimesFarAheadNeitherCloseTheRewardForYearsNorStoreBadCodes) {
    {
        // Read before the request, to compare with the time the calendar ends up using. An hour of
        // slack is ample, since the refused answer lies a century away.
        const DateTime device = DateTime::now();
        TimeServiceProcess service({"--fake-time", "2127-01-04 12:00:00"});
        DailyRewardsManagerScript& c = calendar(service.url());
        loadTime(c);
        EXPECT_LT(std::abs(c.serverTime.ticksSince(device)), kHour) << "the device's clock";
        EXPECT_TRUE(log.contains("outside 2020 to 2100")) << "said why";
        engine.destroy(c.gameObject());
    }
    {
        // A day added to this time would pass the last date a code can hold. The claim has to
        // leave a code that still reads back.
        TimeServiceProcess service({"--fake-time", "9999-12-31 23:59:59"});
        DailyRewardsManagerScript& c = calendar(service.url());
        loadTime(c);
        c.ClaimRewardButton();
        const std::string code = store().getString(keys::kNextRewardTime);
        EXPECT_TRUE(fromBinary(std::stoll(code)).has_value()) << code << " cannot be read";
        engine.destroy(c.gameObject());
    }
    TimeServiceProcess service({"--fake-time", kNow});
    // Replaces the time stored by the claim above. It lies nearly four years past the service's
    // time, so it has to come back to noon on 11 March 2026.
    storeNext(*DateTime::fromParts(2030, 1, 1, 12, 0, 0));  // claimed with the clock at 2029
    const std::size_t linesBefore = log.lines().size();
    DailyRewardsManagerScript& c = calendar(service.url());
    loadTime(c);
    EXPECT_EQ(c.nextRewardTime.ticks, kNowTime.plusTicks(24 * kHour).ticks);
    // The mended time is written back too, not just held in the component.
    EXPECT_EQ(store().getString(keys::kNextRewardTime),
              std::to_string(toBinary(kNowTime.plusTicks(24 * kHour))));
    int lines = 0;
    for (std::size_t i = linesBefore; i < log.lines().size(); ++i)
        lines += log.lines()[i].message.find("more than a day ahead") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

// The end of the cycle: day 7 pays 100 on top of the opening 50, and the stored day goes from 7 to
// 1.
TEST_F(Calendar, ClaimingDaySevenStartsTheCycleAgain) {
    TimeServiceProcess service({"--fake-time", kNow});
    CoinManager& coins = wallet();
    store().setInt(keys::kDay, 7);
    DailyRewardsManagerScript& c = calendar(service.url());
    loadTime(c);
    EXPECT_EQ(pictures(c)[6], "avail7");
    EXPECT_EQ(checkMarks(c), 6);
    // No frame runs between the claim and the checks, so the balance, the stored day and the tiles
    // all have to change inside the call.
    c.ClaimRewardButton();
    EXPECT_EQ(coins.totalCoins, 150);
    EXPECT_EQ(store().getInt(keys::kDay), 1);
    // The "avail" picture marks the current day even while its 24 hours are still running.
    EXPECT_EQ(pictures(c)[0], "avail");
    EXPECT_EQ(pictures(c)[6], "later7");
    EXPECT_EQ(checkMarks(c), 0);
}

TEST_F(Calendar, WhereALaterVisitStandsInTheCycle) {
    // A reward is ready 24 hours after the last claim and keeps its place in the cycle for less
    // than another 24; at exactly 48 the day falls back to 1.
    struct Case {
        const char* what;
        std::int64_t hoursSinceClaim;
        int dayAfter;
        const char* timer;  // after one frame
    } cases[] = {
        {"10 h: counting down", 10, 5, "13:59:59"},
        {"30 h: ready, the cycle goes on", 30, 5, "READY!"},
        {"48 h: back to day 1", 48, 1, "READY!"},
        {"-6 h (clock went back): a day at most", -6, 5, "23:59:59"},
    };
    TimeServiceProcess service({"--fake-time", kNow});
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        store().setInt(keys::kDay, 5);
        // Turns hours since the claim into the stored time. 10 leaves 14 hours, shown as 13:59:59
        // once frames have run; 30 lies 6 hours back; -6 lies 30 hours ahead and is cut to 24.
        storeNext(kNowTime.plusTicks((24 - k.hoursSinceClaim) * kHour));
        DailyRewardsManagerScript& c = calendar(service.url());
        loadTime(c);
        engine.step(30);
        EXPECT_EQ(store().getInt(keys::kDay), k.dayAfter);
        EXPECT_EQ(c.timerText->text, k.timer);
        EXPECT_EQ(c.claimButton->interactable, std::string(k.timer) == "READY!");
        engine.destroy(c.gameObject());
    }
}

TEST_F(Calendar, TheCountdownStandsStillAtTimeScaleZeroAndEnablesTheClaimAtZero) {
    TimeServiceProcess service({"--fake-time", kNow});
    // Two seconds less the frames already run is just under 2 s, which the text cuts to 00:00:01.
    storeNext(kNowTime.plusTicks(2 * DateTime::kTicksPerSecond));
    DailyRewardsManagerScript& c = calendar(service.url());
    loadTime(c);
    engine.step();
    EXPECT_EQ(c.timerText->text, "00:00:01");
    engine.time().timeScale = 0.f;
    // Longer than the time left, so a countdown that ignored the time scale would reach READY!
    // here.
    engine.run(5.0);
    EXPECT_EQ(c.timerText->text, "00:00:01");
    EXPECT_FALSE(c.claimButton->interactable);
    engine.time().timeScale = 1.f;
    engine.run(2.1);
    EXPECT_EQ(c.timerText->text, "READY!");
    EXPECT_TRUE(c.claimButton->interactable);
}

TEST_F(Calendar, EveryServiceFailureEndsOnTheDeviceClock) {
    // The 6.5 s delay passes the 5 s limit but ends within loadTime's wait. The huge body repeats
    // 20 characters 20000 times, 400000 in all, and is refused although it begins with a readable
    // time. The offline case has a working service and expects no server error in the log.
    struct Case {
        const char* what;
        std::vector<std::string> service;  // empty: nothing listens
        bool offline = false;
        const char* warning = "Server Error, switching to Offline: ";
    } cases[] = {
        {"refused", {}},
        {"404", {"--status", "404"}},
        {"slower than 5 s", {"--delay-ms", "6500"}},
        {"not a time", {"--body", "<html>maintenance</html>"}},
        {"huge", {"--body", "2026-03-10 12:00:00 ", "--repeat-body", "20000"}},
        {"offline", {"--fake-time", kNow}, true, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Both carry over between cases: an old log line would satisfy the warning check, and an
        // old next reward time would block the claim.
        log.clear();
        store().deleteAll();
        std::unique_ptr<TimeServiceProcess> service;
        if (!k.service.empty()) service = std::make_unique<TimeServiceProcess>(k.service);
        qb::network().forceReachable(!k.offline);
        CoinManager& coins = wallet();
        DailyRewardsManagerScript& c = calendar(service ? service->url() : refusedUrl());
        // Taken before the first frame, so a device time read later cannot be earlier than this.
        const DateTime before = DateTime::now();
        loadTime(c);
        EXPECT_EQ(c.serverTime.kind, DateTimeKind::Local);
        EXPECT_GE(c.serverTime.ticks, before.ticks);
        if (k.warning)
            EXPECT_TRUE(log.contains(k.warning));
        else
            EXPECT_FALSE(log.contains("Server Error"));
        EXPECT_TRUE(c.claimButton->interactable);
        // The second tap must add nothing: 50 + 10 for day 1 is 60.
        c.ClaimRewardButton();
        c.ClaimRewardButton();
        EXPECT_EQ(coins.totalCoins, 60);
        // The device-local code reads back as the same time.
        const std::optional<DateTime> next =
            fromBinary(std::stoll(store().getString(keys::kNextRewardTime)));
        ASSERT_TRUE(next);
        // A Local code has its top bit set, which makes it negative as a signed 64-bit number.
        EXPECT_LT(std::stoll(store().getString(keys::kNextRewardTime)), 0);
        EXPECT_EQ(next->ticks, c.serverTime.plusTicks(24 * kHour).ticks);
        engine.destroy(c.gameObject());
        engine.destroy(coins.gameObject());
        engine.step();
    }
}

TEST_F(Calendar, AStoredTimeThatCannotBeReadOffersTheRewardInsteadOfStopping) {
    TimeServiceProcess service({"--fake-time", kNow});
    store().setInt(keys::kDay, 4);
    store().setString(keys::kNextRewardTime, "tomorrow");
    DailyRewardsManagerScript& c = calendar(service.url());
    loadTime(c);
    EXPECT_TRUE(log.contains("NextRewardTime 'tomorrow' is not a time"));
    EXPECT_TRUE(c.claimButton->interactable);
    // An unreadable time must not count as a missed day, which would have put the cycle back to
    // day 1.
    EXPECT_EQ(store().getInt(keys::kDay), 4);
}

TEST_F(Calendar, TheButtonsOpenCloseAndToggleThePanel) {
    qb::GameObject& panel = uiObject("Panel");
    UIController& ui = uiObject("Buttons").addComponent<UIController>();
    ui.ToggleDailyReward();  // not set: nothing
    ui.dailyRewardPanel = panel;
    // Puts the panel in a known state, so the toggles that follow have a fixed starting point.
    ui.CloseDailyReward();
    EXPECT_FALSE(panel.activeSelf());
    ui.ToggleDailyReward();
    EXPECT_TRUE(panel.activeSelf());
    ui.ToggleDailyReward();
    EXPECT_FALSE(panel.activeSelf());
    ui.OpenDailyReward();
    EXPECT_TRUE(panel.activeSelf());
}

TEST_F(Calendar, OpeningThePanelInTheTutorialDoesNothing) {
    qb::GameObject* panel = nullptr;
    // The component is told apart by the scene's name. The lambda holds the local pointer by
    // reference, so the scene has to be loaded before this function returns.
    engine.registerScene("Tutorial", [&panel](qb::Scene& s) {
        panel = &s.createObject("Panel");
        panel->setActive(false);
        s.createObject("DailyRewards").addComponent<DailyRewardsManagerScript>().panelReawrded =
            panel;
    });
    engine.loadScene("Tutorial");
    engine.step(2);
    engine.findObjectOfType<DailyRewardsManagerScript>()->OpenRewarded();
    EXPECT_FALSE(panel->activeSelf());
}

}  // namespace
}  // namespace quibbo::test
