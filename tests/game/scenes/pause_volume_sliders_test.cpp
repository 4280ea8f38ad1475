// The level scene's pause panel with its two volume sliders: the stored values show when it
// opens, and every move is written and heard at once.
#include "engine/audio/audio_source.h"
#include "engine/ui/slider.h"
#include "game/sound_settings/sounds_manager.h"
#include "game/sound_settings/volume_keys.h"
#include "game/support/menu_scene.h"

namespace quibbo::test {
namespace {

using PauseSliders = MenuScene;

TEST_F(PauseSliders, ShowTheStoredVolumesAndApplyTheirMoves) {
    open("Start");  // the music keeper comes from the menus
    prefs().setFloat(keys::kMusicLevel, 0.2f);
    engine.loadScene("Levels1-10");
    engine.step(2);
    ASSERT_EQ(scene(), "Levels1-10");
    object("PausePanel").setActive(true);
    engine.step(1);
    EXPECT_FLOAT_EQ(component<qb::Slider>("PauseMusicSlider").value(), 0.2f);
    EXPECT_FLOAT_EQ(component<qb::Slider>("PauseSfxSlider").value(), 0.5f);

    component<qb::Slider>("PauseSfxSlider").setValue(0.1f);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::kVolumeLevel), 0.1f);
    EXPECT_FLOAT_EQ(component<qb::AudioSource>("QuibblyMove-FX").volume, 0.1f);
    component<qb::Slider>("PauseMusicSlider").setValue(0.8f);
    EXPECT_FLOAT_EQ(prefs().getFloat(keys::kMusicLevel), 0.8f);
    EXPECT_FLOAT_EQ(SoundsManager::Instance->musicPlayer->volume, 0.8f);
}

}  // namespace
}  // namespace quibbo::test
