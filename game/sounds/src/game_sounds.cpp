// The catalogue's cache: each clip is made once, on its first request or, after
// prepareGameSounds, on a worker thread of its own (the recipes are pure computations).
#include "game/sounds/game_sounds.h"

#include <array>
#include <future>

#include "effect_recipes.h"
#include "engine/audio/synth.h"
#include "tune_recipes.h"

namespace quibbo {

namespace {
constexpr std::array<const char*, 11> kSoundNames{
    "roll",  "hit",  "damage",     "death",  "star-chime", "finish-fanfare",
    "click", "coin", "wheel-tick", "rattle", "great-job"};
constexpr std::array<const char*, 2> kTuneNames{"menu-tune", "game-tune"};

using Clip = std::shared_future<qb::AudioClipPtr>;

qb::AudioClipPtr makeSound(GameSound sound) {
    return qb::synth::makeClip(kSoundNames[static_cast<std::size_t>(sound)],
                               sound::effectSamples(sound));
}
qb::AudioClipPtr makeTune(GameTune tune) {
    return qb::synth::makeClip(kTuneNames[static_cast<std::size_t>(tune)],
                               sound::tuneSamples(tune));
}

// Only the main thread touches the slots; workers only compute what a slot waits for.
std::array<Clip, kSoundNames.size()>& soundSlots() {
    static std::array<Clip, kSoundNames.size()> slots;
    return slots;
}
std::array<Clip, kTuneNames.size()>& tuneSlots() {
    static std::array<Clip, kTuneNames.size()> slots;
    return slots;
}
}  // namespace

qb::AudioClipPtr gameSound(GameSound sound) {
    Clip& slot = soundSlots()[static_cast<std::size_t>(sound)];
    if (!slot.valid()) slot = std::async(std::launch::deferred, makeSound, sound).share();
    return slot.get();
}

qb::AudioClipPtr gameTune(GameTune tune) {
    Clip& slot = tuneSlots()[static_cast<std::size_t>(tune)];
    if (!slot.valid()) slot = std::async(std::launch::deferred, makeTune, tune).share();
    return slot.get();
}

void prepareGameSounds() {
    for (std::size_t i = 0; i < kSoundNames.size(); ++i) {
        Clip& slot = soundSlots()[i];
        if (!slot.valid())
            slot = std::async(std::launch::async, makeSound, static_cast<GameSound>(i)).share();
    }
    for (std::size_t i = 0; i < kTuneNames.size(); ++i) {
        Clip& slot = tuneSlots()[i];
        if (!slot.valid())
            slot = std::async(std::launch::async, makeTune, static_cast<GameTune>(i)).share();
    }
}

}  // namespace quibbo
