/*
 * Builds the closing panel once, with the scene, and leaves it hidden until something activates
 * its layer. The Finale component sits on that layer and is handed the parts it works with: the
 * burst, the count's text, the fanfare and the home button. The manager gets the layer itself, and
 * the home button leads back to it through loadStartScene.
 */
#include "level/finale_panel.h"

#include "engine/audio/audio_source.h"
#include "game/art/icons.h"
#include "game/level/finale.h"
#include "game/sound_recipes/game_sounds.h"
#include "kit/level_effects.h"
#include "kit/widgets.h"

namespace quibbo {

namespace {
using widgets::Place;
namespace colour = widgets::colour;
}  // namespace

void buildFinalePanel(qb::Transform& canvas, GameManager& manager) {
    qb::GameObject& layer = widgets::element(canvas, "FinalePanel", Place::fill());
    qb::Transform& l = layer.transform();
    // The last kitchen stays in sight behind the moment.
    widgets::dimLayer(l, "FinaleDim");
    qb::Transform& card =
        widgets::panel(l, "FinaleCard", Place::centre({0.f, 0.f}, {1160.f, 1900.f})).transform();
    // The pivot is the badge's top edge, so y = 70 lifts it 70 units above the card's top; of its
    // 220 units, 150 overlap the card.
    widgets::badge(card, "FinaleTitle", Place::at({0.5f, 1.f}, {0.f, 70.f}, {900.f, 220.f}),
                   "You did it!", 110.f, colour::kPink, false);
    widgets::caption(card, "FinaleLine", Place::at({0.5f, 1.f}, {0.f, -230.f}, {1000.f, 200.f}),
                     "Quibbo has eaten every cake in the kitchen!", 72.f);

    // Star and burst share one place so the sparkles stay centred on the star if it moves.
    const Place starPlace = Place::centre({0.f, 230.f}, {460.f, 460.f});
    widgets::star(card, "FinaleStar", starPlace, true);
    auto& finale = layer.addComponent<Finale>();
    finale.sparkles = level_effects::interfaceBurst(card, "FinaleSparkles", starPlace);
    finale.starsText =
        widgets::caption(card, "FinaleStarsText", Place::centre({0.f, -120.f}, {900.f, 200.f}),
                         "0 / 150", 150.f, colour::kInk);
    widgets::caption(card, "FinaleStarsLabel", Place::centre({0.f, -260.f}, {900.f, 90.f}),
                     "stars earned", 64.f, colour::kLavender);
    auto& fanfare = layer.addComponent<qb::AudioSource>();
    fanfare.clip = gameSound(GameSound::FinishFanfare);
    finale.fanfare = fanfare;

    qb::Button& home = widgets::candyButton(
        card, "FinaleHomeButton", Place::centre({0.f, -620.f}, {640.f, 230.f}),
        widgets::ButtonStyle::labelled(colour::kMint, icon::kHome, "Home", 90.f));
    widgets::bindClick(home, manager, &GameManager::loadStartScene);
    home.isDefault = true;
    finale.homeButton = home.gameObject();
    // The kit creates objects active, so the layer is switched off after its parts are wired.
    layer.setActive(false);
    manager.finalePanel = layer;
}

}  // namespace quibbo
