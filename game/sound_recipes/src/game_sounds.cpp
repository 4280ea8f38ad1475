// The catalogue's slots: each clip is made once, on its first request or, after
// prepareGameSounds, on a worker thread of its own (the recipes are pure computations), or
// read from the sound cache when one is kept.
#include "game/sound_recipes/game_sounds.h"

#include <array>
#include <cstdlib>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "effect_recipes.h"
#include "engine/audio/synth.h"
#include "engine/core/log.h"
#include "engine/core/worker_launch.h"
#include "engine/core/writable_folder.h"
#include "game/sound_recipes/sound_cache.h"
#include "sound_code_key.h"
#include "tune_recipes.h"

namespace quibbo {

namespace {
constexpr std::array<const char*, 11> kSoundNames{
    "roll",  "hit",  "damage",     "death",  "star-chime", "finish-fanfare",
    "click", "coin", "wheel-tick", "rattle", "great-job"};
constexpr std::array<const char*, 2> kTuneNames{"menu-tune", "game-tune"};
constexpr std::size_t kClips = kSoundNames.size() + kTuneNames.size();

using Clip = std::shared_future<qb::AudioClipPtr>;

// Effects first, then tunes: one slot each.
std::string clipName(std::size_t slot) {
    return slot < kSoundNames.size() ? kSoundNames[slot] : kTuneNames[slot - kSoundNames.size()];
}
SoundCache::Maker makerFor(std::size_t slot) {
    return [slot] {
        if (slot < kSoundNames.size())
            return qb::synth::makeClip(clipName(slot),
                                       sound::effectSamples(static_cast<GameSound>(slot)));
        return qb::synth::makeClip(
            clipName(slot), sound::tuneSamples(static_cast<GameTune>(slot - kSoundNames.size())));
    };
}

// Only the main thread touches these; workers only compute what a slot waits for.
struct Catalogue {
    std::array<Clip, kClips> slots;
    std::optional<SoundCache> cache;
    bool heard = true;
    std::future<void> readingAhead;
};
Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

qb::AudioClipPtr makeClip(std::size_t slot) {
    const auto& cache = catalogue().cache;
    return cache ? cache->clip(clipName(slot), makerFor(slot)) : makerFor(slot)();
}

qb::AudioClipPtr clipIn(std::size_t slot) {
    Clip& clip = catalogue().slots[slot];
    if (!clip.valid()) clip = std::async(std::launch::deferred, makeClip, slot).share();
    return clip.get();
}

Clip ready(qb::AudioClipPtr clip) {
    std::promise<qb::AudioClipPtr> made;
    made.set_value(std::move(clip));
    return made.get_future().share();
}
}  // namespace

qb::AudioClipPtr gameSound(GameSound sound) {
    return clipIn(static_cast<std::size_t>(sound));
}

qb::AudioClipPtr gameTune(GameTune tune) {
    return clipIn(kSoundNames.size() + static_cast<std::size_t>(tune));
}

void keepGameSoundsIn(const std::filesystem::path& folder, bool heard) {
    Catalogue& c = catalogue();
    c.heard = heard;
    if (!qb::whyFolderCannotBeWritten(folder).empty()) {
        qb::log::warning("Sound cache: cannot write in '" + folder.string() +
                         "'; the sounds are made afresh at every start");
        c.cache.reset();
        return;
    }
    c.cache.emplace(folder, sound::kSoundCodeKey);
}

void prepareGameSounds() {
    Catalogue& c = catalogue();
    std::vector<qb::AudioClipPtr> kept;
    for (std::size_t slot = 0; slot < kClips; ++slot) {
        if (c.slots[slot].valid()) continue;
        // A kept clip tells its length at once; only the missing ones are worth a thread.
        if (c.cache) {
            if (qb::AudioClipPtr clip = c.cache->kept(clipName(slot), makerFor(slot))) {
                kept.push_back(clip);
                c.slots[slot] = ready(std::move(clip));
                continue;
            }
        }
        c.slots[slot] = std::async(qb::kWorkerLaunch, makeClip, slot).share();
    }
    // Heard sounds are read ahead, so that the first time each plays nothing waits for it.
    if (c.heard && !kept.empty() && !c.readingAhead.valid())
        c.readingAhead = std::async(qb::kWorkerLaunch, [kept = std::move(kept)] {
            for (const auto& clip : kept) clip->samples();
        });
}

}  // namespace quibbo
