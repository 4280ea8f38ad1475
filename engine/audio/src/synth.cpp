// Synthesis: envelopes, oscillators, mixing, sequences, clips.
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>

namespace qb::synth {

namespace {

constexpr float kTwoPi = 6.28318530718f;

// Negative times count as 0. Rounding to nearest keeps a product just below a whole number from
// losing a sample.
std::size_t samplesFor(float seconds, int sampleRate) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.f) * sampleRate));
}

// One cycle of each periodic wave at phase 0..1, −1..1.
float periodic(Wave wave, float phase, float duty) {
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase);
        case Wave::Square:
            return phase < duty ? 1.f : -1.f;
        case Wave::Triangle:
            // Phase 0 gives −1, 0.25 gives 0, 0.5 gives the peak 1, then it falls back.
            return 1.f - 4.f * std::abs(phase - 0.5f);
        case Wave::Saw:
            return 2.f * phase - 1.f;
        case Wave::Noise:
            break;
    }
    return 0.f;
}

// xorshift32: tiny, fast, and the same everywhere.
float nextNoise(std::uint32_t& state) {
    // The state must not be 0, which these shifts would map to 0 forever; render replaces a zero
    // seed by 1.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.f - 1.f;
}

}  // namespace

float Envelope::level(float t, float held) const {
    auto rising = [&](float at) {
        if (at < 0.f) return 0.f;
        // With attack or decay 0 the matching comparison fails, so neither division meets a zero.
        if (at < attack) return at / attack;
        if (at < attack + decay) return 1.f - (1.f - sustain) * (at - attack) / decay;
        return sustain;
    };
    if (t < held) return rising(t);
    if (release <= 0.f) return 0.f;
    const float fade = 1.f - (t - held) / release;
    return fade > 0.f ? rising(held) * fade : 0.f;
}

Samples render(const Tone& tone, int sampleRate) {
    // The release sounds after the duration, so the result is longer than the tone by that much.
    Samples out(samplesFor(tone.duration + std::max(tone.envelope.release, 0.f), sampleRate));
    const float start = std::max(tone.frequency, 0.f);
    const bool sweeps = tone.endFrequency > 0.f && start > 0.f && tone.duration > 0.f;
    const float ratio = sweeps ? tone.endFrequency / start : 1.f;
    std::uint32_t noise = tone.seed ? tone.seed : 1u;
    float phase = 0.f;
    float held = nextNoise(noise);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        // The sweep is geometric: from 400 to 100 it passes 200 halfway. The min holds the end
        // frequency through the release.
        const float f = sweeps ? start * std::pow(ratio, std::min(t / tone.duration, 1.f)) : start;
        const float wave = tone.wave == Wave::Noise ? held : periodic(tone.wave, phase, tone.duty);
        out[i] = wave * tone.volume * tone.envelope.level(t, tone.duration);
        phase += f / sampleRate;
        // floor removes several whole cycles when one step exceeds 1. Noise draws a new value only
        // here, so the frequency sets how long each value is held.
        if (phase >= 1.f) {
            phase -= std::floor(phase);
            held = nextNoise(noise);
        }
    }
    return out;
}

Samples silence(float seconds, int sampleRate) {
    return Samples(samplesFor(seconds, sampleRate));
}

// Grows the target as needed and does not limit sums, which may leave −1..1 until makeClip clamps
// them.
void mix(Samples& target, const Samples& source, float atSeconds, float gain, int sampleRate) {
    const std::size_t offset = samplesFor(atSeconds, sampleRate);
    if (target.size() < offset + source.size()) target.resize(offset + source.size());
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

float noteFrequency(int midiNote) {
    // Twelve semitones double the frequency: 69 gives 440 and 81 gives 880.
    return 440.f * std::pow(2.f, static_cast<float>(midiNote - 69) / 12.f);
}

Samples sequence(const std::vector<Note>& notes, float beatsPerMinute, const Tone& instrument,
                 bool looping, int sampleRate) {
    const float beat = beatsPerMinute > 0.f ? 60.f / beatsPerMinute : 0.f;
    Samples out;
    float at = 0.f;
    for (const Note& note : notes) {
        const float length = note.beats * beat;
        // A negative midi number is a rest: only the time advances.
        if (note.midi >= 0) {
            Tone tone = instrument;
            tone.frequency = noteFrequency(note.midi);
            // Keeps the instrument's sweep ratio for each note: an instrument going from 200 to
            // 100 makes a 440 note end at 220.
            if (instrument.endFrequency > 0.f && instrument.frequency > 0.f)
                tone.endFrequency = tone.frequency * instrument.endFrequency / instrument.frequency;
            tone.duration = length;
            tone.volume = instrument.volume * note.velocity;
            mix(out, render(tone, sampleRate), at, 1.f, sampleRate);
        }
        at += length;
    }
    const std::size_t total = samplesFor(at, sampleRate);
    // Rests at the end add no samples, so the length is filled up here.
    if (out.size() < total) out.resize(total);
    if (looping && total > 0) {
        // Release tails past the loop's end are folded onto its start: with a total of 1000,
        // sample 1100 is added to sample 100. The modulo also covers tails longer than the loop.
        for (std::size_t i = total; i < out.size(); ++i) out[i % total] += out[i];
        out.resize(total);
    }
    return out;
}

AudioClipPtr makeClip(std::string name, Samples samples, int sampleRate) {
    for (float& s : samples) s = std::clamp(s, -1.f, 1.f);
    return std::make_shared<AudioClip>(std::move(name), std::move(samples), sampleRate, 1);
}

}  // namespace qb::synth
