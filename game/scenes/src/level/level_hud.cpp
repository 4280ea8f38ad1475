// The level HUD: canvas, score panel (title, level badges, star bar, HUD stars, pause), pause
// panel; the result panels and the loading panel come from result_panels.cpp.
#include "level/level_hud.h"

#include "game/art/icons.h"
#include "game/level/hint_ghost.h"
#include "game/level/rule_tip.h"
#include "game/services/rewarded_ads.h"
#include "kit/level_effects.h"
#include "kit/menu_binding.h"
#include "kit/widgets.h"
#include "level/ad_offer.h"
#include "level/finale_panel.h"
#include "level/leave_panel.h"
#include "level/pause_volume_sliders.h"
#include "level/result_panels.h"

namespace quibbo {

namespace {
using widgets::Place;
namespace colour = widgets::colour;

constexpr float kBarWidth = 560.f;
constexpr float kBarCentre = -110.f;  // of the star bar in the top bar, from its centre
constexpr float kRowY = -190.f;       // the badge row, from the top bar's top edge

void buildScorePanel(qb::Transform& canvas, ScoreLevelUIManager& hud, const std::string& title) {
    qb::GameObject& scorePanel = widgets::element(canvas, "ScorePanel", Place::fill());
    hud.scorePanel = scorePanel;
    qb::GameObject& bar = widgets::panel(scorePanel.transform(), "TopBar",
                                         Place::at({0.5f, 1.f}, {0.f, -40.f}, {1288.f, 290.f}));
    qb::Transform& top = bar.transform();

    widgets::caption(top, "LevelTitle", Place::at({0.5f, 1.f}, {0.f, -28.f}, {1180.f, 80.f}), title,
                     58.f);

    hud.currentLevelTxt = &widgets::badge(top, "CurrentLevelBadge",
                                          Place::at({0.5f, 1.f}, {-520.f, kRowY}, {150.f, 150.f}),
                                          "1", 70.f, colour::kPink, true);
    hud.nextLevelTxt = &widgets::badge(top, "NextLevelBadge",
                                       Place::at({0.5f, 1.f}, {255.f, kRowY}, {150.f, 150.f}), "2",
                                       70.f, colour::kLavender, true);

    qb::Slider& progress = widgets::slider(
        top, "ProgressBar", Place::at({0.5f, 1.f}, {kBarCentre, kRowY}, {kBarWidth, 56.f}),
        widgets::SliderStyle::progress(colour::kPink));
    progress.setMaxValue(static_cast<float>(kStarBarSteps));
    hud.progressBar = progress;

    // A HUD star over each of the first three steps of the bar; the fourth step is the cake.
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k + 1);
        const float x = kBarCentre - kBarWidth * 0.5f + kBarWidth * (k + 1) / kStarBarSteps;
        const Place at = Place::at({0.5f, 1.f}, {x, kRowY + 8.f}, {110.f, 110.f});
        widgets::star(top, "StarSlot" + n, at, false);
        hud.activeStars.push_back(widgets::star(top, "HudStar" + n, at, true).gameObject());
        hud.particles.push_back(level_effects::interfaceBurst(top, "HudStarBurst" + n, at));
    }

    qb::Button& pause = widgets::candyButton(
        top, "PauseButton", Place::at({0.5f, 1.f}, {480.f, kRowY + 4.f}, {170.f, 170.f}),
        widgets::ButtonStyle::roundIcon(colour::kSky, icon::kPause));
    widgets::bindClick(pause, hud, &ScoreLevelUIManager::pause);
    pause.isCancel = true;  // going back pauses the level
}

// A rule or a prop the tutorial does not show, told once on the level that first asks for it;
// a player who has read it may close it.
void buildRuleTip(qb::GameObject& canvas, ScoreLevelUIManager& hud, const std::string& name,
                  int level, const std::string& text) {
    qb::GameObject& tip = widgets::panel(canvas.transform(), name,
                                         Place::at({0.5f, 1.f}, {0.f, -380.f}, {1100.f, 170.f}));
    Place textPlace = Place::fill();
    textPlace.size = {-230.f, 0.f};
    textPlace.position = {-95.f, 0.f};
    widgets::caption(tip.transform(), name + "Text", textPlace, text, 58.f);
    qb::Button& close = widgets::candyButton(
        tip.transform(), name + "CloseButton", Place::at({1.f, 0.5f}, {-80.f, 0.f}, {120.f, 120.f}),
        widgets::ButtonStyle::roundIcon(colour::kCoral, icon::kClose));
    close.onClick.addListener(callWith(hud, [shown = qb::Ref<qb::GameObject>(tip)](auto& owner) {
        if (shown) owner.closePopup(*shown);
    }));
    auto& rule = canvas.addComponent<RuleTip>();
    rule.tip = tip;
    rule.level = level;
}

void buildPausePanel(qb::Transform& canvas, ScoreLevelUIManager& hud, GameManager& manager) {
    qb::GameObject& pausePanel = widgets::element(canvas, "PausePanel", Place::fill());
    hud.pausePanel = pausePanel;
    widgets::dimLayer(pausePanel.transform(), "PauseDim");
    qb::GameObject& card = widgets::panel(pausePanel.transform(), "PauseCard",
                                          Place::centre({0.f, 0.f}, {1100.f, 1800.f}));
    qb::Transform& c = card.transform();
    // The HUD takes the first text below the panel as its caption: keep this one first.
    widgets::caption(c, "PauseCaption", Place::at({0.5f, 1.f}, {0.f, -90.f}, {900.f, 150.f}),
                     "Level 1", 120.f);
    widgets::caption(c, "PausedLabel", Place::at({0.5f, 1.f}, {0.f, -220.f}, {900.f, 90.f}),
                     "Paused", 70.f, colour::kLavender);

    const glm::vec2 size{760.f, 190.f};
    qb::Button& resume =
        widgets::candyButton(c, "ResumeButton", Place::centre({0.f, 500.f}, size),
                             widgets::ButtonStyle::labelled(colour::kMint, icon::kPlay, "Resume"));
    widgets::bindClick(resume, hud, &ScoreLevelUIManager::play);
    resume.isDefault = resume.isCancel = true;
    // The game goes on while the ghost shows the way; the real hero stays where it is.
    qb::Button& hint = widgets::candyButton(
        c, "HintButton", Place::centre({0.f, 295.f}, size),
        widgets::ButtonStyle::labelled(colour::kSky, icon::kArrowRight, "Hint"));
    widgets::bindClick(hint, hud, &ScoreLevelUIManager::play);
    hint.onClick.addListener([] { HintGhost::playCurrent(); });
    qb::Button& restart = widgets::candyButton(
        c, "PauseRestartButton", Place::centre({0.f, 90.f}, size),
        widgets::ButtonStyle::labelled(colour::kButter, icon::kRestart, "Restart"));
    widgets::bindClick(restart, manager, &GameManager::RestartLevel);
    qb::Button& home =
        widgets::candyButton(c, "PauseHomeButton", Place::centre({0.f, -115.f}, size),
                             widgets::ButtonStyle::labelled(colour::kCoral, icon::kHome, "Home"));
    widgets::bindClick(home, manager, &GameManager::loadStartScene);
    // The game's one way to shut down.
    qb::Button& quit = widgets::candyButton(
        c, "QuitButton", Place::centre({0.f, -320.f}, size),
        widgets::ButtonStyle::labelled(colour::kLavender, icon::kClose, "Quit"));
    addPauseVolumeSliders(c, {0.f, -580.f});
    askBeforeLeaving(quit, pausePanel.transform(), hud);
    // Below the card: paused, the level waits while the video plays.
    qb::Button& freeCoins = widgets::candyButton(
        pausePanel.transform(), "FreeCoinsButton", Place::centre({0.f, -1040.f}, size),
        widgets::ButtonStyle::labelled(
            colour::kButter, icon::kCoin,
            "+" + std::to_string(RewardedAds::kCoinsPerView) + " coins"));
    hud.freeCoinsOffer = videoOffer(freeCoins, RewardType::ExtraCoins);
    widgets::bindClick(freeCoins, hud, &ScoreLevelUIManager::WatchAdForFreeCoins);
    pausePanel.setActive(false);
}
}  // namespace

ScoreLevelUIManager& buildLevelHud(qb::Scene& scene, GameManager& manager,
                                   ChooseLevelHandler& loader, const std::string& title,
                                   const std::string& tip) {
    qb::GameObject& canvas = widgets::canvas(scene, "Levels_Canvas");
    auto& hud = canvas.addComponent<ScoreLevelUIManager>();
    buildScorePanel(canvas.transform(), hud, title);
    if (!tip.empty()) buildRuleTip(canvas, hud, "RuleTip", GameManager::levelToPlay, tip);
    buildPausePanel(canvas.transform(), hud, manager);
    buildResultPanels(canvas.transform(), manager);
    buildFinalePanel(canvas.transform(), manager);
    buildLoadingPanel(canvas.transform(), loader);
    manager.scorePanel = hud.scorePanel;
    return hud;
}

}  // namespace quibbo
