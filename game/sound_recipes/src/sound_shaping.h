#pragma once
// Finishing touches shared by the effect and tune recipes.

#include "engine/audio/synth.h"

namespace quibbo::sound {

// Scales the samples so that their loudest one reaches `peak` (silence stays silence).
void normalise(qb::synth::Samples& samples, float peak);

// Cuts the samples to `seconds` and adds whatever rang on past that point back in at the
// start, so the clip loops without a seam.
void foldIntoLoop(qb::synth::Samples& samples, float seconds);

// A plucked envelope: a fast attack and a fall to `sustain` over `decay` seconds.
qb::synth::Envelope pluck(float decay, float sustain = 0.f, float release = 0.05f);

}  // namespace quibbo::sound
