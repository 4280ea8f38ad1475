#pragma once
// The sound objects of the menu scenes: the music keeper (the first one made lives on for the
// run; later copies remove themselves) and the effect sources that the menus play.

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/sounds/game_sounds.h"

namespace quibbo::menu_audio {

// "SoundsManager": the SoundsManager with its looping music player and both tunes.
void addSoundsManager(qb::Scene& scene);

// A root object `name` with an AudioSource holding the sound.
qb::AudioSource& addEffect(qb::Scene& scene, std::string name, GameSound sound);

// The button also plays the source's clip, once, when clicked.
void clickSound(qb::Button& button, qb::AudioSource& source);

}  // namespace quibbo::menu_audio
