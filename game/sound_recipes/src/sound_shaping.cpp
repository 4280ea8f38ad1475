/*
 * Finishes sample buffers in place: one pass finds the peak and a second scales by it, while the
 * fold wraps the ring-out onto the loop's opening.
 */
#include "sound_shaping.h"

#include <algorithm>
#include <cmath>

namespace quibbo::sound {

void normalise(qb::synth::Samples& samples, float peak) {
    float loudest = 0.f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    if (loudest <= 0.f) return;
    const float gain = peak / loudest;
    for (float& s : samples) s *= gain;
}

void foldIntoLoop(qb::synth::Samples& samples, float seconds) {
    const auto length = static_cast<std::size_t>(std::lround(seconds * qb::synth::kSampleRate));
    // A length of zero would make the modulo below undefined.
    if (length == 0) return;
    if (samples.size() < length) samples.resize(length);
    // With a length of 1000, sample 1200 lands on 200 and sample 2100 on 100, so even a tail
    // longer than the loop is kept.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

qb::synth::Envelope pluck(float decay, float sustain, float release) {
    return {.attack = 0.004f, .decay = decay, .sustain = sustain, .release = release};
}

}  // namespace quibbo::sound
