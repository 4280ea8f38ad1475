// The result panels (win, lose), the offers' message panels, the fortune-wheel panel and the
// loading panel.
#include "level/result_panels.h"

#include "game/art/icons.h"
#include "game/level/panel_slide_in.h"
#include "game/menus/close.h"
#include "game/services/your_script_name.h"
#include "kit/level_effects.h"
#include "kit/wallet.h"
#include "kit/widgets.h"
#include "level/ad_offer.h"
#include "level/wheel_panel.h"
#include "level/win_stars.h"

namespace quibbo {

namespace {
using widgets::Place;
namespace colour = widgets::colour;

const glm::vec2 kWideButton{760.f, 210.f};
const glm::vec2 kRoundButton{210.f, 210.f};
const glm::vec2 kCrossButton{150.f, 150.f};
constexpr float kBelowLevelBar = 360.f;  // the level's bar ends 330 below the top

// A popup: a named full-screen layer, hidden, with a dim behind a card and a ribbon title
// across the card's top edge. Returns the card.
qb::Transform& popup(qb::Transform& canvas, const std::string& name, glm::vec2 cardSize,
                     const std::string& title, glm::vec4 ribbon, qb::GameObject*& layer) {
    qb::GameObject& root = widgets::element(canvas, name, Place::fill());
    layer = &root;
    widgets::dimLayer(root.transform(), name + "Dim");
    qb::GameObject& card =
        widgets::panel(root.transform(), name + "Card", Place::centre({0.f, 0.f}, cardSize));
    widgets::badge(card.transform(), name + "Ribbon",
                   Place::at({0.5f, 1.f}, {0.f, 70.f}, {cardSize.x * 0.72f, 200.f}), title, 96.f,
                   ribbon, false);
    return card.transform();
}

// The win panel: stars, score, progress to the next wheel spin, the offers and the way on.
void buildWinPanel(qb::Transform& canvas, GameManager& manager, qb::GameObject& templates) {
    qb::GameObject* layer = nullptr;
    qb::Transform& card =
        popup(canvas, "WinPanel", {1160.f, 1900.f}, "Well done!", colour::kPink, layer);
    manager.nexetLevelPanel = layer;
    wallet::addBalance(layer->transform(), "WinWallet");

    const Place starsPlace = Place::at({0.5f, 1.f}, {0.f, -360.f}, {900.f, 320.f});
    manager.winStarsholder =
        widgets::element(card, "WinStarsHolder", starsPlace).getComponent<qb::RectTransform>();
    manager.winStars = buildWinStars(templates.transform(), "WinStars", Place::fill());

    // The extra star lands on the third slot, over the copy of the win stars.
    qb::GameObject& extra = widgets::element(card, "ExtraStarSlot", starsPlace);
    manager.winStars2 = widgets::star(extra.transform(), "ExtraStar", winStarPlace(2), true);
    manager.ExtraStarParticle =
        level_effects::interfaceBurst(extra.transform(), "ExtraStarParticle", winStarPlace(2));

    widgets::caption(card, "ScoreLabel", Place::at({0.5f, 1.f}, {0.f, -640.f}, {900.f, 80.f}),
                     "SCORE", 64.f, colour::kLavender);
    manager.scoreText =
        widgets::caption(card, "ScoreText", Place::at({0.5f, 1.f}, {0.f, -740.f}, {900.f, 140.f}),
                         " 0", 130.f, colour::kPink);

    widgets::caption(card, "WheelCaption", Place::at({0.5f, 1.f}, {0.f, -880.f}, {900.f, 70.f}),
                     "Wins to the next wheel spin", 52.f);
    manager.winingSlider =
        widgets::slider(card, "WheelProgress", Place::at({0.5f, 1.f}, {0.f, -970.f}, {800.f, 60.f}),
                        widgets::SliderStyle::progress(colour::kButter));

    // The offers share one place; the flow shows one of them.
    const Place offer = Place::centre({0.f, -280.f}, kWideButton);
    qb::Button& coins = widgets::candyButton(
        card, "ExtraCoinsButton", offer,
        widgets::ButtonStyle::labelled(colour::kButter, icon::kCoin, "+10 coins", 72.f));
    adOffer(coins, RewardType::ExtraCoins);
    coins.gameObject().setActive(false);
    manager.extraCoinsBtn = coins.gameObject();
    qb::Button& star = widgets::candyButton(
        card, "ExtraStarButton", offer,
        widgets::ButtonStyle::labelled(colour::kLavender, icon::kStarFilled, "Extra star", 72.f));
    adOffer(star, RewardType::ExtraStar);
    star.gameObject().setActive(false);
    manager.extraStarBtn = star.gameObject();

    const float rowY = -680.f;
    qb::Button& home =
        widgets::candyButton(card, "WinHomeButton", Place::centre({-390.f, rowY}, kRoundButton),
                             widgets::ButtonStyle::roundIcon(colour::kSky, icon::kHome));
    widgets::bindClick(home, manager, &GameManager::HomeBTN_WinScreen);
    qb::Button& next = widgets::candyButton(
        card, "NextButton", Place::centre({0.f, rowY}, {460.f, 230.f}),
        widgets::ButtonStyle::labelled(colour::kMint, icon::kArrowRight, "Next", 90.f));
    widgets::bindClick(next, manager, &GameManager::LoadNextLevel);
    next.isDefault = true;
    qb::Button& restart =
        widgets::candyButton(card, "WinRestartButton", Place::centre({390.f, rowY}, kRoundButton),
                             widgets::ButtonStyle::roundIcon(colour::kButter, icon::kRestart));
    widgets::bindClick(restart, manager, &GameManager::RestartLevel);
    restart.isDefault = true;
    layer->setActive(false);
}

// The lose panel: continue for coins, skip by video, retry or home.
void buildLosePanel(qb::Transform& canvas, GameManager& manager) {
    qb::GameObject* layer = nullptr;
    qb::Transform& card =
        popup(canvas, "LosePanel", {1160.f, 1500.f}, "Oh no!", colour::kCoral, layer);
    manager.youLosePanel = layer;
    auto& slide = layer->addComponent<PanelSlideIn>();
    slide.card = card.gameObject().getComponent<qb::RectTransform>();
    if (qb::Transform* dim = layer->transform().find("LosePanelDim"))
        slide.dim = dim->gameObject().getComponent<qb::Image>();
    // What a continue is paid from; below the level's bar, which stays up behind this panel.
    wallet::addBalance(layer->transform(), "LoseWallet", kBelowLevelBar);

    // What ended the attempt, as the flow names it.
    manager.loseReasonText =
        widgets::caption(card, "LoseReason", Place::at({0.5f, 1.f}, {0.f, -140.f}, {1000.f, 110.f}),
                         "", 80.f, colour::kPink);
    widgets::caption(card, "LoseMessage", Place::at({0.5f, 1.f}, {0.f, -270.f}, {960.f, 100.f}),
                     "The cake is still waiting!", 66.f);
    // The rule a starless arrival breaks, told where the player meets its cost: two lines,
    // narrow enough that they break after "cake;" on every screen.
    widgets::caption(card, "LoseRule", Place::at({0.5f, 1.f}, {0.f, -380.f}, {660.f, 120.f}),
                     "Two stars open the cake; three are best.", 50.f, colour::kLavender);
    qb::Button& continueButton = widgets::candyButton(
        card, "ContinueButton", Place::centre({0.f, 110.f}, kWideButton),
        widgets::ButtonStyle::labelled(colour::kMint, icon::kCoin,
                                       "Continue  " + std::to_string(GameManager::kContinueCost)));
    widgets::bindClick(continueButton, manager, &GameManager::OnContinuePressed);
    qb::Button& skip = widgets::candyButton(
        card, "SkipButton", Place::centre({0.f, -150.f}, kWideButton),
        widgets::ButtonStyle::labelled(colour::kLavender, icon::kArrowRight, "Skip level"));
    adOffer(skip, RewardType::SkipLevel);

    const float rowY = -450.f;
    qb::Button& home =
        widgets::candyButton(card, "LoseHomeButton", Place::centre({-275.f, rowY}, kRoundButton),
                             widgets::ButtonStyle::roundIcon(colour::kSky, icon::kHome));
    widgets::bindClick(home, manager, &GameManager::loadStartScene);
    qb::Button& restart = widgets::candyButton(
        card, "LoseRestartButton", Place::centre({115.f, rowY}, {480.f, 230.f}),
        widgets::ButtonStyle::labelled(colour::kButter, icon::kRestart, "Retry", 90.f));
    widgets::bindClick(restart, manager, &GameManager::RestartLevel);
    layer->setActive(false);
}

// A message of the offers with one button, which closes it through the manager's ExitAds.
qb::GameObject& messagePanel(qb::Transform& canvas, GameManager& manager, const std::string& name,
                             const std::string& title, const std::string& message,
                             qb::Button*& okButton) {
    qb::GameObject* layer = nullptr;
    qb::Transform& card = popup(canvas, name, {1200.f, 900.f}, title, colour::kSky, layer);
    widgets::caption(card, name + "Message", Place::centre({0.f, 80.f}, {880.f, 300.f}), message,
                     64.f);
    qb::Button& ok =
        widgets::candyButton(card, name + "OkButton", Place::centre({0.f, -260.f}, {460.f, 210.f}),
                             widgets::ButtonStyle::labelled(colour::kMint, "", "OK"));
    widgets::bindClick(ok, manager, &GameManager::ExitAds);
    okButton = &ok;
    layer->setActive(false);
    return *layer;
}

// A cross on the no-internet card's corner, beside its OK: the panel goes, nothing else.
void addCloseCross(qb::GameObject& noInternetPanel) {
    qb::Transform* card = noInternetPanel.transform().find("NoInternetPanelCard");
    if (!card) return;
    qb::Button& cross = widgets::candyButton(
        *card, "NoInternetCloseButton", Place::at({1.f, 1.f}, {-30.f, -30.f}, kCrossButton),
        widgets::ButtonStyle::roundIcon(colour::kCoral, icon::kClose));
    auto& close = cross.gameObject().addComponent<Close>();
    close.noInternetPanel = noInternetPanel;
    widgets::bindClick(cross, close, &Close::CloseNoInternetPanel);
}
}  // namespace

void buildResultPanels(qb::Transform& canvas, GameManager& manager) {
    // Templates the flow copies into the panels; the holder stays hidden.
    qb::GameObject& templates = widgets::element(canvas, "UiTemplates", Place::fill());
    buildWinPanel(canvas, manager, templates);
    buildLosePanel(canvas, manager);
    qb::Button* ok = nullptr;
    manager.noInternetPanel = messagePanel(canvas, manager, "NoInternetPanel", "No internet",
                                           "Connect to the internet to watch a video.", ok);
    addCloseCross(*manager.noInternetPanel);
    manager.notEnoughCoins = messagePanel(
        canvas, manager, "NotEnoughCoinsPanel", "Not enough coins",
        "You need " + std::to_string(GameManager::kContinueCost) + " coins to continue.", ok);
    // The continue offer hid the lose panel for this message: closing it brings it back.
    auto& back = ok->gameObject().addComponent<YourScriptName>();
    back.notEnoughCoins = manager.notEnoughCoins;
    back.youLosePanel = manager.youLosePanel;
    widgets::bindClick(*ok, back, &YourScriptName::ExitAds);
    qb::GameObject& wheel = widgets::element(canvas, "SpinTheWheelPanel", Place::fill());
    buildWheelPanel(wheel).coveredPanel = manager.nexetLevelPanel;
    wheel.setActive(false);
    manager.spinTheWeelPanel = wheel;
    templates.setActive(false);
}

void buildLoadingPanel(qb::Transform& canvas, ChooseLevelHandler& loader) {
    qb::GameObject& panel = widgets::element(canvas, "LoadingPanel", Place::fill());
    widgets::image(panel.transform(), "LoadingBackground", Place::fill(), "", colour::kCream, true);
    widgets::caption(panel.transform(), "LoadingTitle",
                     Place::centre({0.f, 160.f}, {1000.f, 160.f}), "Loading...", 110.f,
                     colour::kPink);
    loader.progressBar =
        widgets::slider(panel.transform(), "LoadingBar", Place::centre({0.f, -40.f}, {900.f, 70.f}),
                        widgets::SliderStyle::progress(colour::kMint));
    panel.setActive(false);
    loader.ProgressPanel = panel;
}

}  // namespace quibbo
