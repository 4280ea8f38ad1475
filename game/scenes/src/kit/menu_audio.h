#pragma once
// The sound objects of the menu scenes: the music keeper (the first one made lives on for the
// run; later copies remove themselves) and the effect sources that the menus play, and the tap cue
// of every button.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/sound_recipes/game_sounds.h"

namespace quibbo::menu_audio {

// "SoundsManager": the SoundsManager with its looping music player and both tunes.
void addSoundsManager(qb::Scene& scene);

// A root object `name` with an AudioSource holding the sound.
qb::AudioSource& addEffect(qb::Scene& scene, std::string name, GameSound sound);

// "Click-FX", the tap cue: one source for the whole run, made by the first scene that asks,
// so the tap that leaves a scene is still heard.
qb::AudioSource& tapCue(qb::Scene& scene);

// Every button of the scene built so far, the prize machine's lever too, plays the tap cue once
// per tap. Call it last in a scene's builder. The logo's letters keep their own sound for a tap.
void tapCueOnEveryButton(qb::Scene& scene);

}  // namespace quibbo::menu_audio
