#pragma once
// How the two looping tunes are made.

#include "engine/audio/synth.h"
#include "game/sounds/game_sounds.h"

namespace quibbo::sound {

qb::synth::Samples tuneSamples(GameTune tune);

}  // namespace quibbo::sound
