/*
 * Creates one root object per table row, with an AudioSource that holds the row's clip from the
 * sound catalogue.
 */
#include "kit/level_sounds.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/sound_recipes/game_sounds.h"

namespace quibbo::level_sounds {

void addSoundObjects(qb::Scene& scene) {
    struct NamedSound {
        const char* objectName;
        GameSound sound;
    };
    // The object names are lookup keys for the level's components, so a name changed here has to
    // change there too.
    static constexpr NamedSound kSounds[] = {
        {"QuibblyMove-FX", GameSound::Roll},
        {"Death-FX", GameSound::Damage},  // the hero plays it for a spatula
        {"Damage-FX", GameSound::Hit},    // and this one for a mixer
        {"DeathSound", GameSound::Death},
        {"Stars-FX", GameSound::StarChime},
        {"FinishLevel-FX", GameSound::FinishFanfare},
    };
    for (const NamedSound& s : kSounds)
        scene.createObject(s.objectName).addComponent<qb::AudioSource>().clip = gameSound(s.sound);
}

}  // namespace quibbo::level_sounds
