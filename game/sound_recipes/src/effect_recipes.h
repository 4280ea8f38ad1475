#pragma once
// How each effect of the catalogue is made.

#include "engine/audio/synth.h"
#include "game/sound_recipes/game_sounds.h"

namespace quibbo::sound {

qb::synth::Samples effectSamples(GameSound sound);

}  // namespace quibbo::sound
