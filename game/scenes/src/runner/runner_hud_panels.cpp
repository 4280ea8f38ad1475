/*
 * Builds the runner's canvas with a RunnerHud component on it, and fills the component's fields
 * with the widgets it has to show, hide or write. The score panel starts visible; the countdown,
 * the hit banner, the pause panel and the result panel are built and then switched off. Most
 * buttons call methods of the hud, while the result panel's Home goes to a menu controller of its
 * own. The parts are made in drawing order, so the panels cover the score bar and the moments.
 */
#include "runner/runner_hud_panels.h"

#include "game/art/icons.h"
#include "game/menus/main_menu_controller.h"
#include "kit/widgets.h"

namespace quibbo {

namespace {
using widgets::Place;
namespace colour = widgets::colour;

void buildScorePanel(qb::Transform& canvas, RunnerHud& hud) {
    qb::GameObject& scorePanel = widgets::element(canvas, "ScorePanel", Place::fill());
    hud.scorePanel = scorePanel;
    qb::GameObject& bar = widgets::panel(scorePanel.transform(), "TopBar",
                                         Place::at({0.5f, 1.f}, {0.f, -40.f}, {1288.f, 240.f}));
    qb::Transform& top = bar.transform();
    widgets::star(top, "StarIcon", Place::at({0.f, 0.5f}, {50.f, 0.f}, {170.f, 170.f}), true);
    qb::Text& count =
        widgets::caption(top, "StarText", Place::at({0.f, 0.5f}, {240.f, 0.f}, {500.f, 170.f}), "0",
                         120.f, colour::kInk, qb::TextAnchor::MiddleLeft);
    // No field of the hud points to this text; the tag is what other code can find it by.
    count.gameObject().setTag("StarText");
    qb::Button& pause = widgets::candyButton(
        top, "PauseButton", Place::at({1.f, 0.5f}, {-40.f, 0.f}, {180.f, 180.f}),
        widgets::ButtonStyle::roundIcon(colour::kSky, icon::kPause));
    widgets::bindClick(pause, hud, &RunnerHud::pause);
    pause.isCancel = true;  // going back pauses the run
    // A child of the score panel and not of the bar, so it can sit at the bottom of the screen and
    // still hide together with the score.
    widgets::caption(scorePanel.transform(), "SteerHint",
                     Place::at({0.5f, 0.f}, {0.f, 90.f}, {1200.f, 110.f}),
                     "Swipe left or right to change lanes, up to hop", 52.f, colour::kInk);
}

// "3, 2, 1" over the track at the start and after a pause, and what hit the hero at the end.
void buildMoments(qb::Transform& canvas, RunnerHud& hud) {
    hud.countdownText =
        widgets::badge(canvas, "Countdown", Place::centre({0.f, 250.f}, {420.f, 420.f}), "3", 300.f,
                       colour::kPink, true);
    // The badge call returns its text, whose parent is the badge itself. The hud keeps both: the
    // text to change the words, the parent to show or hide backing and words together.
    hud.countdown = hud.countdownText->transform().parent()->gameObject();
    hud.countdown->setActive(false);
    hud.hitBannerText =
        widgets::badge(canvas, "HitBanner", Place::at({0.5f, 1.f}, {0.f, -380.f}, {1100.f, 200.f}),
                       "Ouch!", 96.f, colour::kCoral, false);
    hud.hitBanner = hud.hitBannerText->transform().parent()->gameObject();
    hud.hitBanner->setActive(false);
}

void buildPausePanel(qb::Transform& canvas, RunnerHud& hud) {
    qb::GameObject& pausePanel = widgets::element(canvas, "PausePanel", Place::fill());
    hud.pausePanel = pausePanel;
    // Made before the card, so that it darkens the run behind and not the card.
    widgets::dimLayer(pausePanel.transform(), "PauseDim");
    qb::GameObject& card = widgets::panel(pausePanel.transform(), "PauseCard",
                                          Place::centre({0.f, 0.f}, {1000.f, 1000.f}));
    qb::Transform& c = card.transform();
    widgets::caption(c, "PausedLabel", Place::at({0.5f, 1.f}, {0.f, -110.f}, {900.f, 160.f}),
                     "Paused", 120.f, colour::kLavender);
    const glm::vec2 size{700.f, 220.f};
    // The buttons are 220 high with centres 280 apart, at 60 and -220, which leaves a gap of 60
    // between them.
    qb::Button& resume =
        widgets::candyButton(c, "ResumeButton", Place::centre({0.f, 60.f}, size),
                             widgets::ButtonStyle::labelled(colour::kMint, icon::kPlay, "Resume"));
    widgets::bindClick(resume, hud, &RunnerHud::resume);
    // Going back on this panel resumes the run, the counterpart of the pause button in the score
    // bar.
    resume.isCancel = true;
    qb::Button& home =
        widgets::candyButton(c, "PauseHomeButton", Place::centre({0.f, -220.f}, size),
                             widgets::ButtonStyle::labelled(colour::kCoral, icon::kHome, "Home"));
    // Leaves through the hud, since the run is only paused here and not over.
    widgets::bindClick(home, hud, &RunnerHud::goHome);
    pausePanel.setActive(false);
}

void buildResultPanel(qb::Transform& canvas, RunnerHud& hud) {
    qb::GameObject& result = widgets::element(canvas, "RunnerResultPanel", Place::fill());
    hud.resultPanel = result;
    widgets::dimLayer(result.transform(), "ResultDim");
    qb::GameObject& card = widgets::panel(result.transform(), "ResultCard",
                                          Place::centre({0.f, 0.f}, {1100.f, 1500.f}));
    qb::Transform& c = card.transform();
    widgets::badge(c, "ResultTitle", Place::at({0.5f, 1.f}, {0.f, 60.f}, {820.f, 200.f}),
                   "Run over!", 100.f, colour::kPink, false);
    widgets::star(c, "ResultStar", Place::centre({-170.f, 360.f}, {260.f, 260.f}), true);
    hud.runStarsText =
        widgets::caption(c, "RunStarsText", Place::centre({130.f, 360.f}, {360.f, 240.f}), "0",
                         190.f, colour::kInk, qb::TextAnchor::MiddleLeft);
    // Its box spans 510 to 610 above the centre and the star's ends at 490, so the line fits
    // between the star and the title.
    hud.hitByText = widgets::caption(c, "HitByText", Place::centre({0.f, 560.f}, {900.f, 100.f}),
                                     "", 66.f, colour::kCoral);
    hud.bestStarsText =
        widgets::caption(c, "BestStarsText", Place::centre({0.f, 130.f}, {900.f, 120.f}), "Best: 0",
                         80.f, colour::kLavender);
    qb::Text& newBest =
        widgets::badge(c, "NewBestBadge", Place::centre({0.f, -20.f}, {520.f, 130.f}), "New best!",
                       70.f, colour::kButter, false);
    // The badge is left active and is hidden so far only through its panel; this field lets the
    // hud switch it separately.
    hud.newBestBadge = newBest.transform().parent()->gameObject();
    const glm::vec2 size{760.f, 220.f};
    // The lower button's box ends at -540 - 110 = -650, inside the card's edge at -750; another
    // row would need a taller card.
    qb::Button& again = widgets::candyButton(
        c, "RunAgainButton", Place::centre({0.f, -280.f}, size),
        widgets::ButtonStyle::labelled(colour::kMint, icon::kRestart, "Run again"));
    widgets::bindClick(again, hud, &RunnerHud::runAgain);
    qb::Button& home =
        widgets::candyButton(c, "ResultHomeButton", Place::centre({0.f, -540.f}, size),
                             widgets::ButtonStyle::labelled(colour::kCoral, icon::kHome, "Home"));
    // The run is over and the game runs on: straight back to the menu.
    widgets::bindClick(home, home.gameObject().addComponent<MainMenuController>(),
                       &MainMenuController::GoToStartMenu);
    result.setActive(false);
}
}  // namespace

RunnerHud& buildRunnerHud(qb::Scene& scene) {
    qb::GameObject& canvas = widgets::canvas(scene, "Runner_Canvas");
    // The component sits on the canvas and not on a panel, so hiding any of the panels leaves it
    // active.
    auto& hud = canvas.addComponent<RunnerHud>();
    // The order matters: a part built later is drawn over the earlier ones, so the result panel
    // has to come last.
    buildScorePanel(canvas.transform(), hud);
    buildMoments(canvas.transform(), hud);
    buildPausePanel(canvas.transform(), hud);
    buildResultPanel(canvas.transform(), hud);
    return hud;
}

}  // namespace quibbo
