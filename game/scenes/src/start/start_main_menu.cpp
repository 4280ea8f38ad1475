// The start scene's main menu.
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "game/art/icons.h"
#include "game/menus/splash.h"
#include "game/progress/saved_state.h"
#include "kit/menu_audio.h"
#include "kit/menu_binding.h"
#include "kit/title_logo.h"
#include "start/start_menu_parts.h"

namespace quibbo::start_menu {

namespace {
using widgets::Place;
namespace colour = widgets::colour;

// Play, the tutorial and the runner each load a scene once: a second tap before the load
// would start it again.
void oncePerVisit(qb::Button& button) {
    // Nothing in this menu turns the button on again, so it stays off until the scene is next
    // built. Use this only for buttons that leave the scene.
    button.onClick.addListener(callWith(button, [](qb::Button& b) { b.interactable = false; }));
}

// "Coins", the start scene's own count (the wallet shows on the result panels).
void coinBadge(qb::Transform& menu, StartSceneManager& manager) {
    // This pointer is how the manager reaches the badge's text, so the count has nowhere to show
    // until the menu is built.
    manager.coinsText = &widgets::coinBadge(menu, "CoinBadge", "CoinsText",
                                            Place::at({0.f, 1.f}, {50.f, -60.f}, {440.f, 160.f}));
}

// Shown once per run, under the logo.
void welcomeRibbon(qb::Transform& menu) {
    // An empty parent holds the ribbon and its text, so the Splash added to it acts on both as
    // one.
    qb::GameObject& welcome = widgets::element(
        menu, "WelcomeRibbon", Place::at({0.5f, 1.f}, {0.f, -640.f}, {1040.f, 140.f}));
    widgets::panel(welcome.transform(), "Ribbon", Place::fill(), colour::kPink);
    widgets::caption(welcome.transform(), "Text", Place::fill(12.f), "Welcome to Quibbo's kitchen!",
                     64.f, colour::kWhite);
    welcome.addComponent<Splash>().delayTime = 3.f;
}
}  // namespace

// The level screen must be built before the menu, because the levels button keeps hold of it. The
// manager and the animator take the other clicks: the animator those that slide to another panel,
// the manager those that load a scene.
qb::GameObject& mainMenu(qb::Transform& canvas, const Parts& parts, qb::GameObject& levelSelect) {
    // Other builders look the menu up on the canvas by this name to add their own buttons, so it
    // must not change alone.
    qb::GameObject& menu = widgets::element(canvas, "MainMenu", Place::fill());
    qb::Transform& m = menu.transform();
    StartSceneManager& manager = parts.manager;
    StartMenuAnimator& animator = parts.animator;

    coinBadge(m, manager);
    widgets::bindClick(
        widgets::candyButton(m, "SettingsButton",
                             Place::at({1.f, 1.f}, {-50.f, -50.f}, {180.f, 180.f}),
                             widgets::ButtonStyle::roundIcon(colour::kSky, icon::kSpeakerOn)),
        animator, &StartMenuAnimator::viewSettingFromMainMenu);
    // The two round buttons are 180 wide and 210 apart, which leaves 30 between them.
    widgets::bindClick(
        widgets::candyButton(m, "LeaderboardButton",
                             Place::at({1.f, 1.f}, {-260.f, -50.f}, {180.f, 180.f}),
                             widgets::ButtonStyle::roundIcon(colour::kButter, icon::kStarFilled)),
        animator, &StartMenuAnimator::viewLeaderFromMainMenu);

    titleLogo(m, Place::at({0.5f, 1.f}, {0.f, -300.f}, {1300.f, 300.f}));
    welcomeRibbon(m);

    qb::Button& play = widgets::candyButton(
        m, "PlayButton", Place::at({0.5f, 0.f}, {0.f, 1020.f}, {840.f, 300.f}),
        widgets::ButtonStyle::labelled(colour::kPink, icon::kPlay, "Play", 120.f));
    widgets::bindClick(play, manager, &StartSceneManager::startPlay);
    // The main choice of this menu; no other button here is marked as default.
    play.isDefault = true;
    oncePerVisit(play);

    // Left out of oncePerVisit on purpose: it opens a screen within the same scene, and the player
    // can come back and tap it again.
    widgets::candyButton(
        m, "LevelsButton", Place::at({0.5f, 0.f}, {0.f, 730.f}, {840.f, 220.f}),
        widgets::ButtonStyle::labelled(colour::kSky, icon::kStarFilled, "Levels", 80.f))
        .onClick.addListener(callWith(levelSelect, [](qb::GameObject& o) { o.setActive(true); }));

    // Tutorial and Runner share a row: 410 wide and centred at -215 and 215, they span -420 to -10
    // and 10 to 420, the same 840 as the buttons above.
    qb::Button& tutorial = widgets::candyButton(
        m, "TutorialButton", Place::at({0.5f, 0.f}, {-215.f, 440.f}, {410.f, 200.f}),
        widgets::ButtonStyle::labelled(colour::kMint, {}, "Tutorial", 70.f));
    widgets::bindClick(tutorial, manager, &StartSceneManager::openTutorials);
    oncePerVisit(tutorial);

    qb::Button& runner = widgets::candyButton(
        m, "EndlessRunnerButton", Place::at({0.5f, 0.f}, {215.f, 440.f}, {410.f, 200.f}),
        widgets::ButtonStyle::labelled(colour::kLavender, {}, "Runner", 70.f));
    widgets::bindClick(runner, manager, &StartSceneManager::startEnddlessRunner);
    oncePerVisit(runner);
    // Until the runner's scene is part of the game its button stays greyed out.
    runner.interactable = menu.scene().engine().hasScene(scenes::kEndlessRunner);
    return menu;
}

}  // namespace quibbo::start_menu
