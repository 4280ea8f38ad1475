// Effects: short, soft-edged and tuned to the tunes' keys, so that none of them grates when
// it repeats (the roll plays at every move). Peaks stay well below full scale.
#include "effect_recipes.h"

#include <cstdint>

#include "sound_shaping.h"

namespace quibbo::sound {

namespace {
using qb::synth::Envelope;
using qb::synth::mix;
using qb::synth::Note;
using qb::synth::noteFrequency;
using qb::synth::render;
using qb::synth::Samples;
using qb::synth::Tone;
using qb::synth::Wave;

// Builds each sound effect as a buffer of samples. A recipe renders one or more short tones,
// layers them with mix at a start time in seconds, and ends with normalise, so the volumes inside
// a recipe set the balance between layers and the last number sets the overall level.
// effectSamples is the way in from outside and picks the recipe for a GameSound. Noise seeds and
// the rattle's generator start from fixed values, so a recipe does not vary from one call to the
// next.
Samples roll() {
    Samples s = render({.wave = Wave::Sine,
                        .frequency = 330.f,
                        .endFrequency = 190.f,
                        .duration = 0.045f,
                        .volume = 0.8f,
                        .envelope = pluck(0.05f, 0.f, 0.04f)});
    mix(s,
        render({.wave = Wave::Triangle,
                .frequency = 660.f,
                .endFrequency = 420.f,
                .duration = 0.03f,
                .volume = 0.25f,
                .envelope = pluck(0.03f)}),
        0.f);
    // The noise lasts 0.012 s of the 0.045 s body, so it colours only the moment of contact.
    mix(s,
        render({.wave = Wave::Noise,
                .frequency = 3500.f,
                .duration = 0.012f,
                .volume = 0.12f,
                .envelope = pluck(0.012f, 0.f, 0.01f),
                .seed = 7}),
        0.f);
    normalise(s, 0.45f);
    return s;
}

// The sine drops from 150 to 48 Hz for the weight of the blow, while the noise covers just the
// first 0.06 s as the impact. Its final level of 0.7 is the highest of the effects.
Samples hit() {
    Samples s = render({.wave = Wave::Sine,
                        .frequency = 150.f,
                        .endFrequency = 48.f,
                        .duration = 0.2f,
                        .volume = 0.9f,
                        .envelope = pluck(0.22f, 0.f, 0.1f)});
    mix(s,
        render({.wave = Wave::Noise,
                .frequency = 900.f,
                .duration = 0.06f,
                .volume = 0.35f,
                .envelope = pluck(0.06f, 0.f, 0.05f),
                .seed = 11}),
        0.f);
    normalise(s, 0.7f);
    return s;
}

// Two blips, each falling by about an octave: 660 to 330 Hz, then 523 to 262 Hz. The second is a
// copy of the first with new pitches, so a change to the shape, duty or length of blip affects
// both.
Samples damage() {
    const Tone blip{.wave = Wave::Square,
                    .frequency = 660.f,
                    .endFrequency = 330.f,
                    .duration = 0.07f,
                    .volume = 0.5f,
                    .duty = 0.25f,
                    .envelope = pluck(0.08f, 0.3f, 0.03f)};
    Samples s = render(blip);
    Tone lower = blip;
    lower.frequency = 523.f;
    lower.endFrequency = 262.f;
    // Starts 0.02 s after the first blip's 0.07 s duration, so the two are heard as separate
    // steps.
    mix(s, render(lower), 0.09f);
    normalise(s, 0.42f);
    return s;
}

// Two falling tones run together, then a low plop. The tones are 15 Hz apart at the top (880 and
// 895) and 2 Hz apart at the bottom (120 and 118), so the beating between them slows as they fall.
Samples death() {
    Samples s =
        render({.wave = Wave::Triangle,
                .frequency = 880.f,
                .endFrequency = 120.f,
                .duration = 0.65f,
                .volume = 0.7f,
                .envelope = {.attack = 0.01f, .decay = 0.2f, .sustain = 0.7f, .release = 0.08f}});
    // A slightly detuned twin makes the fall wobble instead of whistle.
    mix(s,
        render({.wave = Wave::Triangle,
                .frequency = 895.f,
                .endFrequency = 118.f,
                .duration = 0.65f,
                .volume = 0.35f,
                .envelope = {.attack = 0.01f, .decay = 0.2f, .sustain = 0.7f, .release = 0.08f}}),
        0.f);
    // The plop begins at 0.7 s, just past the 0.65 s duration of the fall; if that duration
    // changes, this start time has to move with it.
    mix(s,
        render({.wave = Wave::Sine,
                .frequency = 220.f,
                .endFrequency = 70.f,
                .duration = 0.12f,
                .volume = 0.9f,
                .envelope = pluck(0.15f, 0.f, 0.08f)}),
        0.7f);
    normalise(s, 0.55f);
    return s;
}

// A small bell: the fundamental and two softer partials, ringing out.
Samples bell(float frequency, float ring, float peak) {
    // The lengths of all three partials derive from ring: at 0.55 s the upper two last 0.33 s and
    // 0.165 s, so the sound is brightest at the strike and ends on the fundamental.
    const Envelope envelope = pluck(ring, 0.f, ring * 0.4f);
    Samples s = render({.wave = Wave::Sine,
                        .frequency = frequency,
                        .duration = ring,
                        .volume = 0.7f,
                        .envelope = envelope});
    mix(s,
        render({.wave = Wave::Sine,
                .frequency = frequency * 2.f,
                .duration = ring * 0.6f,
                .volume = 0.25f,
                .envelope = pluck(ring * 0.6f)}),
        0.f);
    // 2.76 is not a whole multiple of the fundamental, which gives the strike its metallic edge; a
    // whole multiple would blend in like an organ tone.
    mix(s,
        render({.wave = Wave::Sine,
                .frequency = frequency * 2.76f,
                .duration = ring * 0.3f,
                .volume = 0.12f,
                .envelope = pluck(ring * 0.3f)}),
        0.f);
    normalise(s, peak);
    return s;
}

// Three short rising notes lead to a long one, under which two softer voices enter to make a
// chord. They reuse notes 76 and 79 from the run-up, below the 84 on top.
Samples fanfare() {
    const Tone brass{
        .wave = Wave::Square,
        .volume = 0.35f,
        .duty = 0.125f,
        .envelope = {.attack = 0.01f, .decay = 0.1f, .sustain = 0.6f, .release = 0.15f}};
    const std::vector<Note> tune{{72, 0.5f}, {76, 0.5f}, {79, 0.5f}, {84, 2.5f, 1.f}};
    Samples s = qb::synth::sequence(tune, 240.f, brass, false);
    Tone soft = brass;
    soft.wave = Wave::Triangle;
    soft.volume = 0.5f;
    // The rest (-1) of 1.5 equals the three opening notes of 0.5 each, so this voice enters
    // exactly with the long note. Changing the length of an opening note means changing the rest
    // here and in third.
    const std::vector<Note> under{{-1, 1.5f}, {76, 2.5f, 0.7f}};
    mix(s, qb::synth::sequence(under, 240.f, soft, false), 0.f);
    const std::vector<Note> third{{-1, 1.5f}, {79, 2.5f, 0.6f}};
    mix(s, qb::synth::sequence(third, 240.f, soft, false), 0.f);
    normalise(s, 0.55f);
    return s;
}

Samples click() {
    Samples s = render({.wave = Wave::Sine,
                        .frequency = 1500.f,
                        .endFrequency = 1000.f,
                        .duration = 0.025f,
                        .volume = 0.8f,
                        .envelope = pluck(0.03f, 0.f, 0.02f)});
    normalise(s, 0.35f);
    return s;
}

// Two notes in quick succession, the higher one five times as long. It starts at 0.065 s, right
// after the 0.06 s first note, so the pair is heard as one rising gesture.
Samples coin() {
    const Envelope ring = pluck(0.3f, 0.f, 0.1f);
    Samples s = render({.wave = Wave::Square,
                        .frequency = noteFrequency(83),
                        .duration = 0.06f,
                        .volume = 0.5f,
                        .envelope = pluck(0.06f, 0.6f, 0.01f)});
    mix(s,
        render({.wave = Wave::Square,
                .frequency = noteFrequency(88),
                .duration = 0.3f,
                .volume = 0.5f,
                .envelope = ring}),
        0.065f);
    normalise(s, 0.38f);
    return s;
}

// Kept to about a hundredth of a second, since ticks follow each other closely on a turning wheel:
// a burst of noise for the snap and a short sine for its pitch.
Samples wheelTick() {
    Samples s = render({.wave = Wave::Noise,
                        .frequency = 9000.f,
                        .duration = 0.006f,
                        .volume = 0.5f,
                        .envelope = pluck(0.006f, 0.f, 0.008f),
                        .seed = 3});
    mix(s,
        render({.wave = Wave::Sine,
                .frequency = 2100.f,
                .duration = 0.01f,
                .volume = 0.6f,
                .envelope = pluck(0.012f, 0.f, 0.01f)}),
        0.f);
    normalise(s, 0.32f);
    return s;
}

// Balls knocking in a drum: clicks at uneven, fixed moments and pitches.
Samples rattle() {
    // The loop starts its last click before 0.55 s, which leaves at least 0.1 s of this buffer for
    // that click to die away.
    Samples s = qb::synth::silence(0.65f);
    std::uint32_t state = 12345u;
    auto next = [&state] {
        // Unsigned arithmetic wraps at 32 bits by definition. Dropping the low 8 bits leaves 24,
        // which a float holds exactly, so the result stays below 1. The first draw is 342300 /
        // 16777216, about 0.02, and puts the first click near 918 Hz.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.f;  // 0..1
    };
    // Gaps run from 0.025 to 0.07 s, which gives roughly 8 to 22 clicks. Each pass draws pitch,
    // then volume, then the gap from the same sequence, so adding or reordering a draw changes all
    // the clicks after it.
    for (float at = 0.f; at < 0.55f; at += 0.025f + 0.045f * next()) {
        mix(s,
            render({.wave = Wave::Triangle,
                    .frequency = 900.f + 900.f * next(),
                    .duration = 0.012f,
                    .volume = 0.4f + 0.4f * next(),
                    .envelope = pluck(0.02f, 0.f, 0.015f)}),
            at);
    }
    normalise(s, 0.42f);
    return s;
}

Samples greatJob() {
    const Tone voice{
        .wave = Wave::Triangle,
        .volume = 0.6f,
        .envelope = {.attack = 0.01f, .decay = 0.12f, .sustain = 0.55f, .release = 0.25f}};
    const std::vector<Note> tada{{79, 0.4f}, {-1, 0.1f}, {84, 1.6f}};
    Samples s = qb::synth::sequence(tada, 200.f, voice, false);
    Tone sparkle = voice;
    sparkle.wave = Wave::Sine;
    sparkle.volume = 0.3f;
    // The rest of 0.5 matches the 0.4 note and 0.1 rest that open tada, so 88 enters together with
    // 84. Both lines add up to 2.1 and end together.
    const std::vector<Note> above{{-1, 0.5f}, {88, 0.4f}, {91, 1.2f}};
    mix(s, qb::synth::sequence(above, 200.f, sparkle, false), 0.f);
    // bell has already levelled itself to 0.2, which sets its share against the voices before the
    // whole is levelled again below.
    mix(s, bell(noteFrequency(96), 0.5f, 0.2f), 0.18f);
    normalise(s, 0.55f);
    return s;
}
}  // namespace

Samples effectSamples(GameSound sound) {
    switch (sound) {
        case GameSound::Roll:
            return roll();
        case GameSound::Hit:
            return hit();
        case GameSound::Damage:
            return damage();
        case GameSound::Death:
            return death();
        case GameSound::StarChime:
            return bell(noteFrequency(88), 0.55f, 0.5f);
        case GameSound::FinishFanfare:
            return fanfare();
        case GameSound::Click:
            return click();
        case GameSound::Coin:
            return coin();
        case GameSound::WheelTick:
            return wheelTick();
        case GameSound::Rattle:
            return rattle();
        case GameSound::GreatJob:
            return greatJob();
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer; the
    // caller then still gets a short, silent buffer.
    return qb::synth::silence(0.01f);
}

}  // namespace quibbo::sound
