/*
 * Puts a confirmation between the pause panel's quit button and the HUD's close. Quit merely
 * activates a layer, Stay deactivates it again, and Leave is the button bound to close. The layer
 * is a child of the pause panel, so it shows only while that panel is active.
 */
#include "level/leave_panel.h"

#include "kit/menu_binding.h"
#include "kit/widgets.h"

namespace quibbo {

namespace {
using widgets::Place;
namespace colour = widgets::colour;
}  // namespace

void askBeforeLeaving(qb::Button& quit, qb::Transform& pausePanel, ScoreLevelUIManager& hud) {
    qb::GameObject& layer = widgets::element(pausePanel, "LeavePanel", Place::fill());
    widgets::dimLayer(layer.transform(), "LeaveDim");
    qb::Transform& card =
        widgets::panel(layer.transform(), "LeaveCard", Place::centre({0.f, 0.f}, {1000.f, 660.f}))
            .transform();
    widgets::caption(card, "LeaveQuestion", Place::at({0.5f, 1.f}, {0.f, -90.f}, {900.f, 150.f}),
                     "Leave the game?", 100.f);
    widgets::caption(card, "LeaveNote", Place::at({0.5f, 1.f}, {0.f, -240.f}, {900.f, 90.f}),
                     "Your stars and coins are kept.", 58.f, colour::kLavender);

    // Centres at -230 and 230 with a width of 420 leave 40 units between the buttons and 60 to
    // each side of the 1000-wide card.
    const glm::vec2 size{420.f, 190.f};
    qb::Button& stay =
        widgets::candyButton(card, "StayButton", Place::centre({-230.f, -170.f}, size),
                             widgets::ButtonStyle::labelled(colour::kMint, {}, "Stay", 84.f));
    stay.onClick.addListener(callWith(layer, [](qb::GameObject& o) { o.setActive(false); }));
    // A stray Return stays in the game.
    stay.isDefault = true;
    qb::Button& leave =
        widgets::candyButton(card, "LeaveButton", Place::centre({230.f, -170.f}, size),
                             widgets::ButtonStyle::labelled(colour::kCoral, {}, "Leave", 84.f));
    widgets::bindClick(leave, hud, &ScoreLevelUIManager::close);

    // The layer is reused: each tap on Quit shows the same object that Stay hides.
    quit.onClick.addListener(callWith(layer, [](qb::GameObject& o) { o.setActive(true); }));
    layer.setActive(false);
}

}  // namespace quibbo
