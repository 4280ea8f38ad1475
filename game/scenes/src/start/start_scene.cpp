// The start scene: the backdrop, the sound objects, the manager object and the interface.
#include "start/start_scene.h"

#include "game/menus/swipe_controller.h"
#include "game/menus/table_script.h"
#include "kit/ad_services.h"
#include "kit/coin_popup.h"
#include "kit/menu_audio.h"
#include "kit/menu_props.h"
#include "kit/wallet.h"
#include "kit/widgets.h"
#include "start/daily_panel.h"
#include "start/prize_machine_screen.h"
#include "start/quit_panel.h"
#include "start/start_menu_parts.h"

namespace quibbo {

namespace {
// One row of the backdrop's table: the cloth object's name and the two colours of its checks.
struct Decoration {
    const char* name;
    glm::vec4 clothA;
    glm::vec4 clothB;
};

// Three tablecloths that take turns, three levels each, as the player gets on. The camera
// looks along −x as in the levels (the light expects it), so faces turn towards +x.
void backdrop(qb::Scene& scene) {
    menu_props::camera(scene, {6.8f, 6.0f, 0.f}, {-1.2f, -0.8f, 0.f}, 44.f);
    qb::GameObject& stage = scene.createObject("Backdrop");
    qb::Transform& t = stage.transform();
    constexpr Decoration kDecorations[] = {
        {"TableDecor1", {1.f, 0.72f, 0.78f, 1.f}, {1.f, 0.96f, 0.91f, 1.f}},   // strawberry
        {"TableDecor2", {0.62f, 0.9f, 0.78f, 1.f}, {1.f, 0.96f, 0.91f, 1.f}},  // mint
        {"TableDecor3", {0.67f, 0.82f, 1.f, 1.f}, {1.f, 0.96f, 0.91f, 1.f}},   // blueberry
    };
    auto& tables = stage.addComponent<TableScript>();
    // Keeps the order of kDecorations, and the props below pick their cloth by index: put mint
    // first and the cake would stand on it. Fewer than three rows would leave an index without a
    // table.
    for (const Decoration& d : kDecorations)
        tables.tables.push_back(&menu_props::checkedCloth(t, d.name, 3, 3, d.clothA, d.clothB));
    // Cake, mixer and kettle share one spot, each as a child of its own cloth, so each comes and
    // goes with it. The cup, the star and the hero hang on the stage and stay for every cloth.
    menu_props::prop(tables.tables[0]->transform(), "Cake", KitchenMesh::Cake, {-2.3f, 0.f, 1.7f},
                     -110.f);
    menu_props::prop(tables.tables[1]->transform(), "Mixer", KitchenMesh::Mixer, {-2.3f, 0.f, 1.7f},
                     -120.f);
    menu_props::prop(tables.tables[2]->transform(), "Kettle", KitchenMesh::Kettle,
                     {-2.3f, 0.f, 1.7f}, -60.f);
    menu_props::prop(t, "CoffeeCup", KitchenMesh::CoffeeCup, {-2.3f, 0.f, -1.7f}, -70.f);
    menu_props::prop(t, "Star", KitchenMesh::Star, {0.4f, 0.7f, -1.2f}, -70.f, 0.6f);
    menu_props::hero(t, "Hero", {-1.f, 0.f, 0.f}, -90.f);
}
}  // namespace

// Builds in order of need: sounds and services, then the manager objects, then the interface that
// is wired to them.
void buildStartScene(qb::Scene& scene) {
    backdrop(scene);
    menu_audio::addSoundsManager(scene);
    wallet::addWallet(scene);
    ad_services::addAdServices(scene);
    ad_services::addBanner(scene);
    menu_audio::addEffect(scene, "QuibblyMove-FX", GameSound::Roll);
    qb::AudioSource& click = menu_audio::tapCue(scene);

    qb::GameObject& managerObject = scene.createObject("Choose Level Manager");
    auto& manager = managerObject.addComponent<StartSceneManager>();
    manager.cheat = StartSceneManager::cheatsAllowed;
    auto& levels = managerObject.addComponent<ChooseLevelHandler>();
    managerObject.addComponent<SwipeController>();
    auto& animator = scene.createObject("Start Menu Animator").addComponent<StartMenuAnimator>();
    animator.screenMovingTime = 0.45f;
    // Holds references only. The components belong to the scene, but this struct ends with the
    // function, so a builder may keep what it refers to and not the struct itself.
    const start_menu::Parts parts{manager, animator, levels, click};

    qb::GameObject& ui = widgets::canvas(scene, "Start_Canvas");
    qb::Transform& canvas = ui.transform();
    // Sliding panels first, the level screen and the loading panel above them.
    animator.setting = start_menu::settings(canvas, parts).getComponent<qb::RectTransform>();
    animator.about = start_menu::about(canvas, parts).getComponent<qb::RectTransform>();
    animator.leaderBoards =
        start_menu::leaderboard(canvas, parts).getComponent<qb::RectTransform>();
    // Made before the main menu, whose levels button needs it. That leaves it drawn beneath the
    // menu, which is why it is moved to the end afterwards.
    qb::GameObject& chooser = start_menu::levelSelect(canvas, parts);
    animator.mainMenu =
        start_menu::mainMenu(canvas, parts, chooser).getComponent<qb::RectTransform>();
    chooser.transform().setAsLastSibling();
    // Finds the menu by name, so this has to come after mainMenu, as does the prize machine, which
    // looks it up itself.
    start_menu::dailyRewards(canvas, *canvas.find("MainMenu"));
    start_menu::prizeMachineScreen(scene, canvas);
    // Made after the level screen was moved to the end, so that it covers it.
    start_menu::loadingPanel(canvas, parts);
    start_menu::quitPanel(scene, canvas);  // the scene's way back
    buildCoinPopup(scene);
    // Comes last so that the buttons of all the panels above exist by then.
    menu_audio::tapCueOnEveryButton(scene);
}

}  // namespace quibbo
