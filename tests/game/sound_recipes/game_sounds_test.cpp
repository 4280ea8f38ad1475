// The sound catalogue: every sound is there, short, below full scale, kept, and the tunes loop.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "game/sound_recipes/game_sounds.h"

namespace quibbo {
namespace {

float peak(const qb::AudioClip& clip) {
    float loudest = 0.f;
    for (float s : clip.samples()) loudest = std::max(loudest, std::abs(s));
    return loudest;
}

TEST(GameSounds, EveryEffectIsShortAudibleAndBelowFullScale) {
    for (int i = 0; i <= static_cast<int>(GameSound::GreatJob); ++i) {
        const qb::AudioClipPtr clip = gameSound(static_cast<GameSound>(i));
        SCOPED_TRACE(clip->name());
        EXPECT_GT(clip->length(), 0.01);
        EXPECT_LT(clip->length(), 1.5);
        EXPECT_GT(peak(*clip), 0.2f);
        EXPECT_LT(peak(*clip), 0.8f) << "headroom, so overlapping effects do not clip";
        EXPECT_EQ(gameSound(static_cast<GameSound>(i)), clip) << "made once and kept";
    }
}

TEST(GameSounds, TunesLoopWithoutAJump) {
    for (GameTune tune : {GameTune::Menu, GameTune::Game}) {
        const qb::AudioClipPtr clip = gameTune(tune);
        SCOPED_TRACE(clip->name());
        EXPECT_GT(clip->length(), 8.0);
        EXPECT_LT(peak(*clip), 0.8f);
        const auto& s = clip->samples();
        // From the last sample round to the first is no bigger a step than the music takes.
        float largestStep = 0.f;
        for (std::size_t i = 1; i < s.size(); ++i)
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep);
    }
    EXPECT_NE(gameTune(GameTune::Menu), gameTune(GameTune::Game));
}

}  // namespace
}  // namespace quibbo
