#include "tutorial/tutorial_scene.h"

#include "game/art/icons.h"
#include "game/level/quibbo.h"
#include "game/menus/choose_level_handler.h"
#include "game/menus/tutorial_manager.h"
#include "game/menus/tutorial_quibbo_controller.h"
#include "kit/ad_services.h"
#include "kit/menu_audio.h"
#include "kit/menu_binding.h"
#include "kit/widgets.h"
#include "tutorial/cut_scene.h"
#include "tutorial/tutorial_showcase.h"

namespace quibbo {

namespace {
using widgets::Place;
namespace colour = widgets::colour;

// The panels show 1.5 s in (the manager's timer); the story hides again at 13 s.
void panels(qb::Transform& canvas, TutorialManager& manager) {
    qb::GameObject& inst =
        widgets::panel(canvas, "InstPanel", Place::at({0.5f, 1.f}, {0.f, -60.f}, {1260.f, 420.f}));
    manager.text = &widgets::caption(inst.transform(), "InstructionText",
                                     Place::centre({0.f, 50.f}, {1160.f, 200.f}),
                                     "Tap anywhere to begin", 96.f);
    manager.tapHint =
        widgets::caption(inst.transform(), "TapHint", Place::centre({0.f, -120.f}, {1000.f, 90.f}),
                         "Tap to continue", 58.f, colour::kPink)
            .gameObject();
    inst.setActive(false);
    manager.InstPanel = &inst;

    // Low enough to leave the table's near edge in sight.
    qb::GameObject& story = widgets::panel(
        canvas, "StoryPanel", Place::at({0.5f, 0.f}, {0.f, 40.f}, {1260.f, 330.f}), colour::kSky);
    widgets::caption(story.transform(), "StoryText", Place::fill(36.f),
                     "Quibbo is hungry! Somewhere in this kitchen there is a cake. "
                     "Let's learn how to roll him there.",
                     60.f, colour::kWhite);
    story.setActive(false);
    manager.StoryPanel = &story;
}
}  // namespace

void buildTutorialScene(qb::Scene& scene) {
    menu_audio::addSoundsManager(scene);
    ad_services::addAdServices(scene);
    menu_audio::addEffect(scene, "QuibblyMove-FX", GameSound::Roll);
    const tutorial::Showcase stage = tutorial::buildStage(scene);

    qb::GameObject& managerObject = scene.createObject("Tutorial Manager");
    auto& manager = managerObject.addComponent<TutorialManager>();
    auto& swipes = managerObject.addComponent<TutorialQuibboController>();
    swipes.quibbo = stage.hero.getComponent<Quibbo>();
    swipes.tutorialManager = &manager;
    manager.tutorialQuibboController = &swipes;
    manager.quibbo = &stage.hero;
    manager.pointer = &stage.pointer;
    manager.cake = &stage.cake;
    manager.stars = &stage.stars;
    manager.ant = &stage.ant;
    manager.mixer = &stage.mixer;
    manager.boilingpot = &stage.kettle;

    qb::GameObject& ui = widgets::canvas(scene, "Tutorial_Canvas");
    panels(ui.transform(), manager);
    // Between the instruction panel and the table, where it covers neither.
    qb::Button& skip = widgets::candyButton(
        ui.transform(), "SkipButton", Place::at({1.f, 1.f}, {-50.f, -520.f}, {340.f, 150.f}),
        widgets::ButtonStyle::labelled(colour::kCoral, {}, "Skip", 70.f));
    widgets::bindClick(skip, manager, &TutorialManager::Skip);
    // Back to the menu without playing on; it fades in a second later. A loader without pages.
    qb::Button& home = widgets::candyButton(
        ui.transform(), "TutorialHomeButton", Place::at({0.f, 0.f}, {50.f, 650.f}, {160.f, 160.f}),
        widgets::ButtonStyle::roundIcon(colour::kSky, icon::kHome));
    auto& loader = home.gameObject().addComponent<ChooseLevelHandler>();
    loader.Enabled = true;
    widgets::bindClick(home, loader, &ChooseLevelHandler::backtoStart);
    home.isCancel = true;  // going back leaves the tutorial for the menu

    // A newcomer meets Quibbo in a short story first, seen through its own cameras; the first
    // card follows it.
    std::vector<qb::Ref<qb::GameObject>> lesson = {&managerObject, &stage.camera.gameObject(), &ui};
    for (const auto& part : lesson) part->setActive(false);
    buildCutScene(scene, [lesson] {
        for (const auto& part : lesson)
            if (part) part->setActive(true);
    });
    menu_audio::tapCueOnEveryButton(scene);
}

}  // namespace quibbo
