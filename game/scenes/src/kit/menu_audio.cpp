/*
 * Creates the sound objects of the menus and wires the tap cue to the buttons. tapCue hands out
 * one source that outlives scene changes, and tapCueOnEveryButton attaches a listener playing it
 * to the buttons that exist at that moment.
 */
#include "kit/menu_audio.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/menus/quibbo_shader_controller.h"
#include "game/rewards/claw_crane_button.h"
#include "game/sound_settings/sounds_manager.h"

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

qb::AudioSource& tapCue(qb::Scene& scene) {
    constexpr const char* kName = "Click-FX";
    // Looks among the objects kept from earlier scenes first, so a later scene gets the same
    // source and not a second one. A kept object without an AudioSource does not count, and a new
    // one is made.
    if (qb::GameObject* kept = scene.engine().persistentScene().findByName(kName))
        if (auto* source = kept->getComponent<qb::AudioSource>()) return *source;
    qb::AudioSource& source = addEffect(scene, kName, GameSound::Click);
    // This puts the source where the search above finds it next time.
    scene.engine().dontDestroyOnLoad(source.gameObject());
    return source;
}

// Call it once per scene: a second call would add the listener again and sound the cue twice per
// tap.
void tapCueOnEveryButton(qb::Scene& scene) {
    // Held weakly, so a button that outlives the source simply stays silent.
    const qb::Ref<qb::AudioSource> fx = &tapCue(scene);
    auto cue = [fx] {
        if (fx && fx->isActiveAndEnabled()) fx->playOneShot(fx->clip);
    };
    for (const auto& object : scene.objects()) {
        if (object->getComponent<QuibboShaderController>()) continue;
        for (qb::Button* button : object->getComponents<qb::Button>())
            button->onClick.addListener(cue);
        // The prize machine's lever is a press button of its own kind.
        for (ClawCraneButton* lever : object->getComponents<ClawCraneButton>())
            lever->onClick.addListener(cue);
    }
}

}  // namespace quibbo::menu_audio
