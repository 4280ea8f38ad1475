// The fortune wheel in a real level scene: the tenth win opens it with the music paused; the
// spin pays into both coin counts, the coin popup plays, and the music comes back with it.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "game/progress/saved_state.h"
#include "game/rewards/fortune_wheel.h"
#include "game/sound_settings/sounds_manager.h"
#include "game/support/level_scene_fixture.h"

namespace quibbo::test {
namespace {

using FortuneWheelScene = LevelSceneTest;

TEST_F(FortuneWheelScene, TheTenthWinOpensTheWheelWithTheMusicPausedAndTheSpinBringsItBack) {
    store().setInt(keys::kWiningSlider, 9);
    store().setInt(keys::kCoins, 0);
    playLevel(1);
    ASSERT_TRUE(SoundsManager::Instance);
    const qb::AudioSource& music = *SoundsManager::Instance->musicPlayer;
    ASSERT_TRUE(music.isPlaying());
    play(layoutOf(1).solution);
    engine.run(1.2);
    ASSERT_TRUE(active("SpinTheWheelPanel"));
    EXPECT_FALSE(music.isPlaying());

    engine.run(2.5);  // every sector has popped in
    press("SpinButton");
    FortuneWheel& wheel = *engine.findObjectOfType<FortuneWheel>();
    EXPECT_TRUE(wheel.isSpinning);
    for (int i = 0; i < 60 * 25 && !log.contains("StartRotate"); ++i) engine.step();
    EXPECT_GT(store().getInt(keys::kCoins), 0);
    EXPECT_TRUE(active("CoinGlow"));
    engine.run(1.6);
    EXPECT_FALSE(active("CoinGlow"));
    EXPECT_TRUE(music.isPlaying());
    engine.run(1.5);
    EXPECT_FALSE(active("SpinTheWheelPanel"));
}

}  // namespace
}  // namespace quibbo::test
