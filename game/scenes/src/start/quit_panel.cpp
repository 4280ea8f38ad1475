/*
 * Builds a question that stands between going back and leaving the game. The panel starts hidden;
 * the scene's back action shows it and moves it to the front. One button hides it again, and the
 * other saves the preferences before it asks the device to quit.
 */
#include "start/quit_panel.h"

#include "engine/device/device.h"
#include "engine/prefs/prefs_system.h"
#include "engine/ui/back_action.h"
#include "game/art/icons.h"
#include "kit/menu_binding.h"
#include "kit/widgets.h"

namespace quibbo::start_menu {

namespace {
using widgets::Place;
namespace colour = widgets::colour;

void hide(qb::GameObject& panel) {
    panel.setActive(false);
}
}  // namespace

qb::GameObject& quitPanel(qb::Scene& scene, qb::Transform& canvas) {
    qb::GameObject& panel = widgets::element(canvas, "QuitPanel", Place::fill());
    widgets::dimLayer(panel.transform(), "QuitDim");
    qb::GameObject& card =
        widgets::panel(panel.transform(), "QuitCard", Place::centre({0.f, 0.f}, {1100.f, 820.f}));
    qb::Transform& c = card.transform();
    widgets::caption(c, "QuitQuestion", Place::at({0.5f, 1.f}, {0.f, -90.f}, {960.f, 200.f}),
                     "Leave the kitchen?", 100.f);
    const glm::vec2 size{440.f, 200.f};
    qb::Button& stay =
        widgets::candyButton(c, "StayButton", Place::centre({-240.f, -140.f}, size),
                             widgets::ButtonStyle::labelled(colour::kMint, icon::kPlay, "Stay"));
    // One button takes both roles, so neither a confirm pressed by habit nor a second step back
    // can quit the game.
    stay.isDefault = stay.isCancel = true;
    stay.onClick.addListener(callWith(panel, hide));
    widgets::candyButton(c, "QuitGameButton", Place::centre({240.f, -140.f}, size),
                         widgets::ButtonStyle::labelled(colour::kCoral, icon::kClose, "Quit"))
        .onClick.addListener([] {
            qb::prefs().save();  // written before anything of the shut-down can go wrong
            qb::device().quit();
        });
    panel.setActive(false);

    scene.createObject("Back").addComponent<qb::BackAction>().onBack.addListener(
        callWith(panel, [](qb::GameObject& p) {
            p.setActive(true);
            // Siblings may have been added or reordered since the panel was made, so it moves to
            // the front on each opening.
            p.transform().setAsLastSibling();
        }));
    return panel;
}

}  // namespace quibbo::start_menu
