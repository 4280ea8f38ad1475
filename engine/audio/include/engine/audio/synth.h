#pragma once
// Sound synthesis for the game's generated sounds: oscillators with ADSR envelopes and pitch
// sweeps, mixing, and simple note sequences for short looping tunes. Everything works on mono
// float samples at one rate and is deterministic (noise has its own seed), so a sound is the
// same on every run and making sounds never touches the game's random numbers.
//
//     using namespace qb::synth;
//     Samples coin = render({.wave = Wave::Square, .frequency = 988, .duration = 0.05f});
//     mix(coin, render({.wave = Wave::Square, .frequency = 1319, .duration = 0.2f}), 0.05f);
//     AudioClipPtr clip = makeClip("coin", std::move(coin));

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace qb::synth {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;  // mono

enum class Wave {
    Sine,
    Square,  // high for `duty` of each period
    Triangle,
    Saw,   // rising
    Noise  // a new random level `frequency` times a second: white at high rates, a rumble
           // at low ones
};

// Attack, decay and release in seconds; sustain a level 0..1 of the peak.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.8f;
    float release = 0.05f;

    // The level `t` seconds after a note starts that is held for `held` seconds; the release
    // starts from wherever the note got to.
    float level(float t, float held) const;
};

struct Tone {
    Wave wave = Wave::Sine;
    float frequency = 440.f;   // Hz when the note starts
    float endFrequency = 0.f;  // Hz when the hold ends, swept exponentially; 0: no sweep
    float duration = 0.2f;     // seconds held; the envelope's release follows
    float volume = 0.5f;       // peak level 0..1
    float duty = 0.5f;         // Square only
    Envelope envelope;
    std::uint32_t seed = 1;  // Noise only
};

// The tone, duration + release seconds long.
Samples render(const Tone& tone, int sampleRate = kSampleRate);
Samples silence(float seconds, int sampleRate = kSampleRate);
// Adds source × gain into target from `atSeconds` on, making target longer where needed.
void mix(Samples& target, const Samples& source, float atSeconds, float gain = 1.f,
         int sampleRate = kSampleRate);

// MIDI note numbers: 60 is middle C, 69 the A of 440 Hz; a negative number is a rest.
float noteFrequency(int midiNote);

struct Note {
    int midi = 60;
    float beats = 1.f;
    float velocity = 1.f;  // 0..1 on the instrument's volume
};

// The notes one after another, each the instrument tone at its pitch (an instrument's sweep
// keeps its ratio), held for its beats.
// A looping sequence is exactly as long as its beats, and the tails that ring past its end
// come in at its start, so the clip loops without a seam; otherwise the last tail is kept.
Samples sequence(const std::vector<Note>& notes, float beatsPerMinute, const Tone& instrument,
                 bool looping, int sampleRate = kSampleRate);

// A clip of the samples, each held to −1..1.
AudioClipPtr makeClip(std::string name, Samples samples, int sampleRate = kSampleRate);

}  // namespace qb::synth
