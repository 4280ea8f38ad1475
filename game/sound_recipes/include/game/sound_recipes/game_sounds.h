#pragma once
// The game's sound catalogue. Every sound is synthesised on its first request (or read from
// the sound cache, when the app keeps one) and then kept, so every caller gets the same clip
// (the music player compares clips to decide whether the music must change). Main thread only.
//
//     auto& fx = object.addComponent<qb::AudioSource>();
//     fx.clip = quibbo::gameSound(quibbo::GameSound::Roll);

#include <filesystem>

#include "engine/audio/audio_clip.h"

namespace quibbo {

enum class GameSound {
    Roll,           // the hero tips over an edge: a soft wooden knock
    Hit,            // a heavy thud (mixer)
    Damage,         // a short "ouch" blip (spatula)
    Death,          // a falling whistle and a plop
    StarChime,      // a bell; the win-stars animation raises its pitch per star
    FinishFanfare,  // the cake is reached
    Click,          // an interface button
    Coin,           // a coin lands in the wallet
    WheelTick,      // the fortune wheel passes a peg
    Rattle,         // the prize machine stirs its balls
    GreatJob,       // after the third star
};

enum class GameTune {
    Menu,  // splash, start and menus: easy and bright
    Game,  // tutorial and levels: bouncier
};

// Never null. Effects are a few tenths of a second; tunes loop without a seam.
qb::AudioClipPtr gameSound(GameSound sound);
qb::AudioClipPtr gameTune(GameTune tune);

// Keeps every sound made from now on in `folder` and reads it from there in later runs of
// the same code (the app passes the user's cache folder, before the first scene). A folder
// that cannot be written is one warning line, and the sounds are made as without it.
// `heard` false (no sound device): a read sound waits for its samples until something needs
// them; the silent backend needs only its length.
void keepGameSoundsIn(const std::filesystem::path& folder, bool heard);

// Starts making every sound that the cache does not hold on worker threads, and reading the
// held ones that are heard, so that they are ready (or nearly) by the time the first scene
// asks for them and no later frame pays for them (the splash calls it).
void prepareGameSounds();

}  // namespace quibbo
