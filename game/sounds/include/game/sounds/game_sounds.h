#pragma once
// The game's sound catalogue. Every sound is synthesised on its first request and then kept,
// so every caller gets the same clip (the music player compares clips to decide whether the
// music must change). Main thread only.
//
//     auto& fx = object.addComponent<qb::AudioSource>();
//     fx.clip = quibbo::gameSound(quibbo::GameSound::Roll);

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

// Starts making every sound on worker threads, so that they are ready (or nearly) by the
// time the first scene asks for them and no later frame pays for them (the splash calls it).
void prepareGameSounds();

}  // namespace quibbo
