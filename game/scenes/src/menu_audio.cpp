/*
 * Creates the objects that hold the menus' music and effects, and ties buttons to the effects. A
 * source made by addEffect can be handed to clickSound for several buttons.
 */
#include "menu_audio.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/audio/sounds_manager.h"

namespace quibbo::menu_audio {

void addSoundsManager(qb::Scene& scene) {
    qb::GameObject& keeper = scene.createObject("SoundsManager");
    auto& player = keeper.addComponent<qb::AudioSource>();
    player.loop = true;
    auto& manager = keeper.addComponent<SoundsManager>();
    manager.musicPlayer = &player;
    manager.menuMusic = gameTune(GameTune::Menu);
    manager.gameMusic = gameTune(GameTune::Game);
}

qb::AudioSource& addEffect(qb::Scene& scene, std::string name, GameSound sound) {
    auto& source = scene.createObject(std::move(name)).addComponent<qb::AudioSource>();
    source.clip = gameSound(sound);
    return source;
}

void clickSound(qb::Button& button, qb::AudioSource& source) {
    const qb::Ref<qb::AudioSource> fx = &source;
    button.onClick.addListener([fx] {
        // Checked at each click, so the button stays silent while the source is null, inactive or
        // disabled; the clip is read then too.
        if (fx && fx->isActiveAndEnabled()) fx->playOneShot(fx->clip);
    });
}

}  // namespace quibbo::menu_audio
