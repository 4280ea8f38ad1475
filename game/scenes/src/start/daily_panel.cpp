// The daily calendar of the start scene: tiles for days 1 to 6 in two rows of three, the
// seventh as a wide tile of its own below them.
#include "start/daily_panel.h"

#include <string>

#include "game/art/icons.h"
#include "game/rewards/coin_flight.h"
#include "game/rewards/daily_reward_notice.h"
#include "game/rewards/daily_rewards_manager_script.h"
#include "game/rewards/time_service_address.h"
#include "game/rewards/ui_controller.h"
#include "kit/level_effects.h"

namespace quibbo::start_menu {

namespace {
using widgets::Place;
namespace colour = widgets::colour;

// Coins for days 1 to 7, so day d is at index d - 1; a full week adds up to 240. The count has to
// match the seven tiles pushed into rewardDays below.
constexpr int kDailyCoins[] = {10, 15, 20, 25, 30, 40, 100};

// Makes one day's tile and returns the parts the calendar works with later: its face, its amount
// text and its claimed mark. The amount is left empty here, since the tile is not told the day's
// coins; the numbers reach the calendar through coinsValue.
RewardDayUI tile(qb::Transform& card, int day, const Place& place, glm::vec4 tint) {
    qb::Image& face = widgets::image(card, "Day" + std::to_string(day), place, icon::kButton, tint);
    face.type = qb::ImageType::Sliced;
    qb::Transform& t = face.gameObject().transform();
    widgets::caption(t, "DayLabel", Place::at({0.5f, 1.f}, {0.f, -40.f}, {300.f, 80.f}),
                     "Day " + std::to_string(day), 60.f, colour::kInk);
    // The coins are centred as a group: a single coin gets x = 0, and day 7's three get -90, 0 and
    // 90. At 130 wide and 90 apart they overlap by 40, like a small pile.
    const int coins = day == 7 ? 3 : 1;
    for (int i = 0; i < coins; ++i)
        widgets::image(t, "Coin",
                       Place::centre({(i - (coins - 1) * 0.5f) * 90.f, 20.f}, {130.f, 130.f}),
                       icon::kCoin);
    RewardDayUI ui;
    ui.dayImage = face;
    ui.rewardValueText = widgets::caption(
        t, "Amount", Place::at({0.5f, 0.f}, {0.f, 70.f}, {300.f, 80.f}), "", 66.f, colour::kInk);
    ui.checkMark = widgets::image(t, "Claimed", Place::at({1.f, 1.f}, {10.f, 10.f}, {110.f, 110.f}),
                                  icon::kStarFilled)
                       .gameObject();
    return ui;
}
}  // namespace

// Builds the panel, the calendar that drives it and the menu button that opens it, then hides the
// panel. The menu must already hold "CoinBadge/CoinIcon": the coin flight looks it up here and
// uses the result unchecked.
void dailyRewards(qb::Transform& canvas, qb::Transform& menu) {
    qb::GameObject& panel = widgets::element(canvas, "DailyRewardPanel", Place::fill());
    qb::Transform& p = panel.transform();
    widgets::dimLayer(p, "DailyDim");
    qb::GameObject& card =
        widgets::panel(p, "DailyCard", Place::centre({0.f, 0.f}, {1240.f, 1960.f}));
    qb::Transform& c = card.transform();
    widgets::badge(c, "DailyTitle", Place::at({0.5f, 1.f}, {0.f, 70.f}, {900.f, 200.f}),
                   "Daily rewards", 96.f, colour::kSky, false);

    // The calendar sits on an object of its own beside the panel, not inside it. Hiding the panel
    // therefore leaves the calendar active, and the menu's button and its notice, which both refer
    // to it, keep working while the panel is closed.
    qb::GameObject& calendarObject = widgets::element(canvas, "DailyRewards", Place::fill());
    auto& calendar = calendarObject.addComponent<DailyRewardsManagerScript>();
    calendar.url = timeServiceUrl();
    calendar.panelReawrded = panel;
    calendar.coinsValue.assign(std::begin(kDailyCoins), std::end(kDailyCoins));
    calendar.availabe = std::string(icon::kButton);
    calendar.unavailable = std::string(icon::kPanelInset);
    calendar.token = std::string(icon::kPanel);
    // The seventh tile's pictures are coloured: it is shown untinted.
    calendar.secondAvailable = std::string(icon::kBigPrizeReady);
    calendar.secondUnavailable = std::string(icon::kBigPrizeLater);
    calendar.secondToken = std::string(icon::kBigPrizeClaimed);
    // Days go in ascending order, so rewardDays and coinsValue share an index. Day 5, for example,
    // has column 1 and row 1, which puts it at x = 0, y = -260 - 420 = -680.
    for (int day = 1; day <= 6; ++day) {
        const int column = (day - 1) % 3, row = (day - 1) / 3;
        calendar.rewardDays.push_back(tile(
            c, day,
            Place::at({0.5f, 1.f}, {(column - 1) * 370.f, -260.f - row * 420.f}, {340.f, 390.f}),
            colour::kSky));
    }
    // Pushed last, to land at index 6. Its y of -1100 is where a third row would fall (-260 - 2 *
    // 420), and its width of 1080 spans the three columns above: 2 * 370 + 340.
    calendar.rewardDays.push_back(
        tile(c, 7, Place::at({0.5f, 1.f}, {0.f, -1100.f}, {1080.f, 390.f}), colour::kWhite));

    calendar.timerText =
        widgets::caption(c, "TimerText", Place::at({0.5f, 0.f}, {0.f, 420.f}, {1000.f, 100.f}), "",
                         80.f, colour::kInk);
    qb::Button& claim =
        widgets::candyButton(c, "ClaimButton", Place::at({0.5f, 0.f}, {0.f, 150.f}, {980.f, 230.f}),
                             widgets::ButtonStyle::labelled(colour::kMint, {}, "LOADING...", 76.f));
    calendar.claimButton = claim;
    // The button's caption is handed over as well, so that the calendar can replace "LOADING..."
    // with its own wording.
    calendar.claimText = claim.gameObject().getComponentInChildren<qb::Text>();
    widgets::bindClick(claim, calendar, &DailyRewardsManagerScript::ClaimRewardButton);
    calendar.effectSpawnPoint = claim.gameObject();

    // Made after the tiles, the countdown and the claim button so that it lies over them; the
    // close button is made later still. The shade is 70% opaque, so the calendar stays faintly
    // visible behind it.
    qb::GameObject& loading = widgets::element(c, "LoadingOverlay", Place::fill(30.f));
    widgets::image(loading.transform(), "LoadingShade", Place::fill(), icon::kPanel,
                   {1.f, 1.f, 1.f, 0.7f})
        .type = qb::ImageType::Sliced;
    widgets::caption(loading.transform(), "LoadingText",
                     Place::centre({0.f, 100.f}, {900.f, 120.f}), "Asking the time...", 80.f,
                     colour::kInk);
    calendar.loadingOverlay = loading;

    // The claim's flourish: coins and sparkles fly from the claim button to the coin counter.
    qb::GameObject& effects = widgets::element(c, "DailyEffects", Place::fill());
    // A pattern for the calendar's claimEffect. It stays switched on itself while its parent
    // "DailyEffects" is switched off, so it does not play where it stands.
    qb::GameObject& flight = widgets::element(effects.transform(), "ClaimCoins",
                                              Place::centre({0.f, 0.f}, {10.f, 10.f}));
    // Two rows of three coins: i = 0 to 2 give x = -90, 0, 90 at y = 0, and i = 3 to 5 the same x
    // at y = 70.
    for (int i = 0; i < 6; ++i)
        widgets::image(flight.transform(), "FlyingCoin",
                       Place::centre({(i % 3 - 1) * 90.f, (i / 3) * 70.f}, {120.f, 120.f}),
                       icon::kCoin);
    level_effects::interfaceBurst(flight.transform(), "ClaimBurst",
                                  Place::centre({0.f, 0.f}, {10.f, 10.f}), true);
    flight.addComponent<CoinFlight>().target = menu.find("CoinBadge/CoinIcon")->gameObject();
    calendar.claimEffect = flight;
    effects.setActive(false);

    // Kept with the calendar and not on the panel, so the component that closes the panel is not
    // switched off along with it.
    auto& switcher = calendarObject.addComponent<UIController>();
    switcher.dailyRewardPanel = panel;
    qb::Button& close =
        widgets::candyButton(c, "CloseDaily", Place::at({1.f, 1.f}, {40.f, 40.f}, {170.f, 170.f}),
                             widgets::ButtonStyle::roundIcon(colour::kCoral, icon::kClose));
    widgets::bindClick(close, switcher, &UIController::CloseDailyReward);
    close.isCancel = true;

    qb::Button& open = widgets::candyButton(
        menu, "DailyButton", Place::at({0.f, 1.f}, {520.f, -55.f}, {330.f, 160.f}),
        widgets::ButtonStyle::labelled(colour::kSky, {}, "Daily", 70.f));
    widgets::bindClick(open, calendar, &DailyRewardsManagerScript::OpenRewarded);
    auto& notice = open.gameObject().addComponent<DailyRewardNotice>();
    notice.calendar = calendar;
    // The notice needs the whole badge, which is the parent of what badge() returns; without the
    // step up it would hold only the inner part.
    notice.badge = widgets::badge(open.gameObject().transform(), "ReadyBadge",
                                  Place::at({1.f, 1.f}, {30.f, 30.f}, {90.f, 90.f}), "!", 64.f,
                                  colour::kPink, true)
                       .transform()
                       .parent()
                       ->gameObject();
    // Hidden only once everything is wired, so the scene opens with the calendar closed.
    panel.setActive(false);
}

}  // namespace quibbo::start_menu
