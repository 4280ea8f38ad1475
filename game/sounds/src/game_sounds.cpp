// The catalogue's cache: each clip is made once, on its first request.
#include "game/sounds/game_sounds.h"

#include <array>

#include "effect_recipes.h"
#include "engine/audio/synth.h"
#include "tune_recipes.h"

namespace quibbo {

namespace {
constexpr std::array<const char*, 11> kSoundNames{
    "roll",  "hit",  "damage",     "death",  "star-chime", "finish-fanfare",
    "click", "coin", "wheel-tick", "rattle", "great-job"};
constexpr std::array<const char*, 2> kTuneNames{"menu-tune", "game-tune"};
}  // namespace

qb::AudioClipPtr gameSound(GameSound sound) {
    static std::array<qb::AudioClipPtr, kSoundNames.size()> made;
    const auto i = static_cast<std::size_t>(sound);
    if (!made[i]) made[i] = qb::synth::makeClip(kSoundNames[i], sound::effectSamples(sound));
    return made[i];
}

qb::AudioClipPtr gameTune(GameTune tune) {
    static std::array<qb::AudioClipPtr, kTuneNames.size()> made;
    const auto i = static_cast<std::size_t>(tune);
    if (!made[i]) made[i] = qb::synth::makeClip(kTuneNames[i], sound::tuneSamples(tune));
    return made[i];
}

void prepareGameSounds() {
    for (std::size_t i = 0; i < kSoundNames.size(); ++i) gameSound(static_cast<GameSound>(i));
    for (std::size_t i = 0; i < kTuneNames.size(); ++i) gameTune(static_cast<GameTune>(i));
}

}  // namespace quibbo
