#pragma once
// How the two looping tunes are made.

#include "engine/audio/synth.h"
#include "game/sound_recipes/game_sounds.h"

namespace quibbo::sound {

qb::synth::Samples tuneSamples(GameTune tune);

}  // namespace quibbo::sound
