// Tunes: eight bars each, a plucked lead over a round bass, off-beat chords and light
// percussion. Every layer is mixed into one buffer and folded at the loop length, so the
// tails of the last bar ring on into the first one.
// Sections: the band, the menu tune, the game tune.
#include "tune_recipes.h"

#include <vector>

#include "sound_shaping.h"

namespace quibbo::sound {

namespace {
using qb::synth::mix;
using qb::synth::Note;
using qb::synth::render;
using qb::synth::Samples;
using qb::synth::sequence;
using qb::synth::Tone;
using qb::synth::Wave;

// The loop length comes from this count, not from the note tables: 8 bars of 4 beats are 32 beats.
// Melody and chords must each fill the same 32, or they run out early or fold over the opening.
constexpr int kBars = 8;
constexpr float kBeatsPerBar = 4.f;

// ---- the band

struct Chord {
    // All three are absolute notes, not intervals. In {48, 64, 67} the third lies 16 semitones
    // above the root, an octave more than a plain major third, which keeps the chords clear of the
    // bass.
    int root;  // bass note (MIDI)
    int third;
    int fifth;
};

struct Band {
    float tempo;
    Tone lead;
    Tone bass;
    Tone keys;
    // The gains apply on top of each tone's own volume. As play normalises the finished mix, they
    // set the balance between the layers and not the final loudness.
    float leadGain;
    float bassGain;
    float keysGain;
    bool bassInEighths;  // bouncy root-octave eighths instead of root-fifth quarters
    bool backbeat;       // a soft snare on beats 2 and 4
};

float beatSeconds(const Band& band) {
    return 60.f / band.tempo;
}

// Either pattern fills one 4-beat bar per chord: eight halves or four whole beats. Root 43 in
// eighths alternates 43 and 55; root 48 in quarters alternates 48 and 55.
std::vector<Note> bassLine(const std::vector<Chord>& chords, bool eighths) {
    std::vector<Note> notes;
    for (const Chord& c : chords) {
        if (eighths) {
            for (int i = 0; i < 8; ++i) notes.push_back({i % 2 ? c.root + 12 : c.root, 0.5f});
        } else {
            for (int i = 0; i < 4; ++i) notes.push_back({i % 2 ? c.root + 7 : c.root, 1.f});
        }
    }
    return notes;
}

// "Oom-pah": one chord tone on every off-beat.
std::vector<Note> offBeats(const std::vector<Chord>& chords, int Chord::*tone) {
    // A note list carries one pitch at a time, so play calls this once for the third and once for
    // the fifth, choosing the field through the member pointer.
    std::vector<Note> notes;
    for (const Chord& c : chords)
        for (int i = 0; i < 4; ++i) {
            // Fills the first half of the beat, so the chord tones fall 0.5, 1.5, 2.5 and 3.5
            // beats into the bar.
            notes.push_back({-1, 0.5f});
            notes.push_back({c.*tone, 0.5f, 0.8f});
        }
    return notes;
}

Samples kick() {
    return render({.wave = Wave::Sine,
                   .frequency = 130.f,
                   .endFrequency = 48.f,
                   .duration = 0.09f,
                   .volume = 0.8f,
                   .envelope = pluck(0.1f, 0.f, 0.05f)});
}

Samples hat(float volume) {
    return render({.wave = Wave::Noise,
                   .frequency = 11000.f,
                   .duration = 0.015f,
                   .volume = volume,
                   .envelope = pluck(0.02f, 0.f, 0.02f),
                   .seed = 5});
}

Samples snare() {
    Samples s = render({.wave = Wave::Noise,
                        .frequency = 6000.f,
                        .duration = 0.05f,
                        .volume = 0.3f,
                        .envelope = pluck(0.07f, 0.f, 0.05f),
                        .seed = 9});
    // Mixed in at time 0, so the falling tone and the noise strike together.
    mix(s,
        render({.wave = Wave::Triangle,
                .frequency = 220.f,
                .endFrequency = 160.f,
                .duration = 0.04f,
                .volume = 0.3f,
                .envelope = pluck(0.05f)}),
        0.f);
    return s;
}

Samples play(const Band& band, const std::vector<Note>& melody, const std::vector<Chord>& chords) {
    const float beat = beatSeconds(band);
    Samples out = sequence(melody, band.tempo, band.lead, false);
    // The lead's buffer is the one the others are mixed into, so its gain must be applied now; any
    // later it would scale the other layers too.
    for (float& s : out) s *= band.leadGain;
    mix(out, sequence(bassLine(chords, band.bassInEighths), band.tempo, band.bass, false), 0.f,
        band.bassGain);
    mix(out, sequence(offBeats(chords, &Chord::third), band.tempo, band.keys, false), 0.f,
        band.keysGain);
    mix(out, sequence(offBeats(chords, &Chord::fifth), band.tempo, band.keys, false), 0.f,
        band.keysGain);

    // Each drum is rendered once and mixed in many times: over 32 beats the kick sounds 16 times
    // and the hat 32.
    const Samples kickSound = kick();
    const Samples hatSound = hat(0.12f);
    const Samples snareSound = snare();
    const int beats = static_cast<int>(kBars * kBeatsPerBar);
    for (int b = 0; b < beats; ++b) {
        // Multiplied out from the beat number instead of summed up, so rounding errors don't pile
        // up over the loop. At tempo 132 a beat is about 0.455 s, which puts b = 3 near 1.364 s.
        const float at = b * beat;
        if (b % 2 == 0) mix(out, kickSound, at, 0.5f);
        // b counts from 0, so the odd values 1 and 3 are beats 2 and 4 of the first bar.
        if (band.backbeat && b % 2 == 1) mix(out, snareSound, at, 0.4f);
        mix(out, hatSound, at + beat * 0.5f);
    }
    // Folding comes before normalising because the tails add to the opening and can raise its
    // peak. For the menu tune the length is 32 * 60 / 112, about 17.14 s.
    foldIntoLoop(out, beats * beat);
    normalise(out, 0.5f);
    return out;
}

std::vector<Chord> twice(std::vector<Chord> fourBars) {
    std::vector<Chord> all = fourBars;
    // Copied from the parameter, not from all itself: inserting a vector's own range into it is
    // undefined.
    all.insert(all.end(), fourBars.begin(), fourBars.end());
    return all;
}

// ---- the menu tune: C major, an easy walk up and down, C - Am - F - G.

Samples menuTune() {
    const Band band{
        .tempo = 112.f,
        .lead = {.wave = Wave::Triangle, .volume = 0.6f, .envelope = pluck(0.25f, 0.35f, 0.12f)},
        .bass = {.wave = Wave::Sine, .volume = 0.7f, .envelope = pluck(0.3f, 0.5f, 0.08f)},
        .keys = {.wave = Wave::Square,
                 .volume = 0.25f,
                 .duty = 0.25f,
                 .envelope = pluck(0.08f, 0.f, 0.05f)},
        .leadGain = 1.f,
        .bassGain = 0.8f,
        .keysGain = 0.35f,
        .bassInEighths = false,
        .backbeat = false,
    };
    // Each entry is a pitch and its length in beats, and each row is one bar adding up to 4, such
    // as 1.5 + 0.5 + 1 + 1. A row with another sum would shift the later bars against the chords.
    const std::vector<Note> melody{
        {76, 1},    {79, 1},   {84, 1},   {79, 1},                      // C
        {81, 1},    {79, .5f}, {76, .5f}, {72, 2},                      // Am
        {77, 1},    {81, 1},   {84, 1},   {81, 1},                      // F
        {79, 1.5f}, {77, .5f}, {76, 1},   {74, 1},                      // G
        {76, 1},    {79, 1},   {84, 1},   {86, 1},                      // C
        {84, 1},    {81, .5f}, {79, .5f}, {76, 2},                      // Am
        {77, .5f},  {76, .5f}, {74, .5f}, {77, .5f}, {81, 1}, {79, 1},  // F
        {74, 1},    {76, .5f}, {74, .5f}, {72, 2},                      // G
    };
    // One chord per bar, in the order of the melody's rows; four chords doubled cover the eight
    // bars.
    const std::vector<Chord> chords =
        twice({{48, 64, 67}, {45, 60, 64}, {41, 57, 60}, {43, 59, 62}});
    return play(band, melody, chords);
}

// ---- the game tune: G major, quicker, with bouncing bass and a backbeat, G - Em - C - D.

Samples gameTune() {
    // The 32 beats last about 14.55 s at this tempo.
    const Band band{
        .tempo = 132.f,
        .lead = {.wave = Wave::Square,
                 .volume = 0.35f,
                 .duty = 0.25f,
                 .envelope = pluck(0.15f, 0.3f, 0.08f)},
        .bass = {.wave = Wave::Triangle, .volume = 0.8f, .envelope = pluck(0.15f, 0.4f, 0.05f)},
        .keys = {.wave = Wave::Triangle, .volume = 0.3f, .envelope = pluck(0.08f, 0.f, 0.05f)},
        .leadGain = 1.f,
        .bassGain = 0.7f,
        .keysGain = 0.5f,
        .bassInEighths = true,
        .backbeat = true,
    };
    const std::vector<Note> melody{
        {74, .5f},  {79, .5f}, {74, .5f}, {71, .5f}, {74, 1}, {71, 1},  // G
        {76, .5f},  {74, .5f}, {71, .5f}, {69, .5f}, {67, 2},           // Em
        {72, .5f},  {76, .5f}, {79, .5f}, {76, .5f}, {72, 1}, {76, 1},  // C
        {74, 1.5f}, {78, .5f}, {81, 1},   {78, 1},                      // D
        {79, .5f},  {81, .5f}, {79, .5f}, {76, .5f}, {74, 1}, {79, 1},  // G
        {76, .5f},  {79, .5f}, {76, .5f}, {74, .5f}, {71, 2},           // Em
        {72, .5f},  {74, .5f}, {76, .5f}, {79, .5f}, {81, 1}, {79, 1},  // C
        {78, 1},    {76, .5f}, {78, .5f}, {74, 2},                      // D
    };
    // With the bass in eighths the root also sounds an octave up, so the lowest root, 36,
    // alternates with 48.
    const std::vector<Chord> chords =
        twice({{43, 59, 62}, {40, 55, 59}, {36, 52, 55}, {38, 54, 57}});
    return play(band, melody, chords);
}
}  // namespace

Samples tuneSamples(GameTune tune) {
    switch (tune) {
        case GameTune::Menu:
            return menuTune();
        case GameTune::Game:
            return gameTune();
    }
    // makerFor casts a slot number to GameTune, so a value without a case can reach this point; it
    // gets silence.
    return qb::synth::silence(1.f);
}

}  // namespace quibbo::sound
