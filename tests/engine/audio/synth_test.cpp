// Synthesis: oscillator pitch, envelope shape, sweeps, noise, sequences that loop seamlessly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/synth.h"
#include "signal_measure.h"

namespace qb::synth {
namespace {

// Renders tones and note sequences to sample buffers and measures pitch, peak and loudness on
// windows cut from them. The windows are given in seconds, run up to but not including their end,
// and must lie inside the buffer, since nothing clamps them. They are chosen to avoid attacks and
// releases wherever a steady sound is needed. Envelope levels are checked directly, without
// rendering.
std::vector<float> slice(const Samples& s, float from, float to) {
    return {s.begin() + static_cast<std::ptrdiff_t>(from * kSampleRate),
            s.begin() + static_cast<std::ptrdiff_t>(to * kSampleRate)};
}

TEST(Synth, EveryPeriodicWaveSoundsAtItsFrequencyAndPeaksAtItsVolume) {
    for (const Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
        for (const float frequency : {220.f, 1000.f}) {
            SCOPED_TRACE(testing::Message()
                         << "wave " << static_cast<int>(wave) << " at " << frequency);
            Tone tone;
            tone.wave = wave;
            tone.frequency = frequency;
            tone.duration = 0.5f;
            tone.volume = 0.6f;
            // The fields are attack, decay, sustain level and release. The release comes after the
            // duration, hence 0.5 + 0.1 s of samples.
            tone.envelope = {0.01f, 0.f, 1.f, 0.1f};
            const Samples s = render(tone);
            EXPECT_EQ(s.size(), std::size_t{26460});  // held and released: 0.6 s
            // Starts after the 0.01 s attack and stops before the release at 0.5 s, so the
            // envelope is at its full level throughout.
            const auto held = slice(s, 0.05f, 0.45f);
            EXPECT_NEAR(test::frequencyOf(held, kSampleRate), frequency, frequency * 0.002);
            const float peak = *std::max_element(held.begin(), held.end());
            EXPECT_NEAR(peak, 0.6f, 0.03f);
        }
    }
}

TEST(Synth, EnvelopeRisesDecaysHoldsAndReleasesFromWhereItGot) {
    const Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case {
        float t, held, level;
    };
    // Release starts from the level reached, not from the sustain level. Let go at 0.05 s, the
    // attack has got to 0.5; by 0.15 s half of the 0.2 s release has passed, leaving 0.25.
    const Case cases[] = {
        {0.05f, 0.5f, 0.5f}, {0.1f, 0.5f, 1.f},  {0.15f, 0.5f, 0.75f},  {0.3f, 0.5f, 0.5f},
        {0.6f, 0.5f, 0.25f}, {0.75f, 0.5f, 0.f}, {0.15f, 0.05f, 0.25f}, {-1.f, 0.5f, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.t << " held " << c.held);
        EXPECT_NEAR(e.level(c.t, c.held), c.level, 1e-5f);
    }
}

TEST(Synth, SweepGlidesExponentiallyAndNoiseIsRepeatableAtItsRate) {
    Tone sweep;
    sweep.frequency = 200.f;
    sweep.endFrequency = 800.f;
    sweep.duration = 1.f;
    sweep.envelope = {0.001f, 0.f, 1.f, 0.f};
    const Samples s = render(sweep);
    // Two octaves in a second: the middle of each window is where its pitch is measured.
    EXPECT_NEAR(test::frequencyOf(slice(s, 0.f, 0.1f), kSampleRate), 200.0 * std::pow(4.0, 0.05),
                4.0);
    // The geometric middle of 200 and 800 is 400; a linear glide would be at 500 here.
    EXPECT_NEAR(test::frequencyOf(slice(s, 0.45f, 0.55f), kSampleRate), 400.0, 6.0);
    EXPECT_NEAR(test::frequencyOf(slice(s, 0.9f, 1.f), kSampleRate), 800.0 * std::pow(4.0, -0.05),
                10.0);

    Tone noise;
    noise.wave = Wave::Noise;
    noise.frequency = 100.f;
    noise.duration = 1.f;
    // With no attack, decay or release the envelope is constant, so each change between samples
    // comes from the noise itself.
    noise.envelope = {0.f, 0.f, 1.f, 0.f};
    const Samples a = render(noise);
    EXPECT_EQ(a, render(noise));
    int changes = 0;
    for (std::size_t i = 1; i < a.size(); ++i) changes += a[i] != a[i - 1];
    // One hundred held values have 99 steps between them, within the tolerance of one.
    EXPECT_NEAR(changes, 100, 1);
    noise.seed = 7;
    EXPECT_NE(a, render(noise));
}

TEST(Synth, LoopingSequenceIsExactlyItsBeatsLongWithTheTailsWrappedToItsStart) {
    Tone bell;
    bell.envelope = {0.001f, 0.f, 1.f, 0.2f};
    // 1.5 s at 120 beats a minute; the last note rings on 0.2 s past the end.
    const std::vector<Note> notes = {{60, 1.f}, {-1, 1.f}, {67, 1.f, 0.5f}};
    const Samples once = sequence(notes, 120.f, bell, false);
    const Samples looped = sequence(notes, 120.f, bell, true);
    ASSERT_EQ(looped.size(), std::size_t{66150});
    ASSERT_EQ(once.size(), std::size_t{74970});
    // The first two times fall within the wrapped 0.2 s tail; at 0.3 s the tail is over and both
    // versions must agree.
    for (const float t : {0.05f, 0.15f, 0.3f}) {
        const auto i = static_cast<std::size_t>(t * kSampleRate);
        const std::size_t wrapped = i + looped.size();
        const float tail = wrapped < once.size() ? once[wrapped] : 0.f;
        EXPECT_FLOAT_EQ(looped[i], once[i] + tail) << t;
    }
    // The rest is silent once the first note has rung out; the last note sounds at its own
    // pitch and half the instrument's volume.
    EXPECT_EQ(test::rmsOf(slice(once, 0.71f, 0.99f)), 0.0);
    // The last note is held from 1.0 to 1.5 s, so this window misses its attack and release.
    const auto last = slice(once, 1.05f, 1.45f);
    EXPECT_NEAR(test::frequencyOf(last, kSampleRate), noteFrequency(67), 1.0);
    EXPECT_NEAR(*std::max_element(last.begin(), last.end()), 0.25f, 0.005f);
}

}  // namespace
}  // namespace qb::synth
