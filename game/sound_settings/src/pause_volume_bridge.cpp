/*
 * Links the sliders and the preference store both ways: enabling the panel copies stored values to
 * the sliders, and a moved slider's value reaches SoundsManager through the store.
 */
#include "game/sound_settings/pause_volume_bridge.h"

#include "engine/prefs/prefs_system.h"
#include "game/sound_settings/sounds_manager.h"
#include "game/sound_settings/volume_keys.h"

namespace quibbo {

// Silently: showing the stored value is not a change of it.
void PauseVolumeBridge::onEnable() {
    if (musicSlider)
        musicSlider->setValueWithoutNotify(qb::prefs().getFloat(keys::kMusicLevel, kUnsetVolume));
    if (sfxSlider)
        sfxSlider->setValueWithoutNotify(qb::prefs().getFloat(keys::kVolumeLevel, kUnsetVolume));
}

void PauseVolumeBridge::UpdateMusic(float value) {
    // In the opposite order setMusicValue would apply the previous volume.
    qb::prefs().setFloat(keys::kMusicLevel, value);
    if (SoundsManager::Instance) SoundsManager::Instance->setMusicValue();
}

void PauseVolumeBridge::UpdateSFX(float value) {
    // At 0 the effects sources are also muted.
    qb::prefs().setFloat(keys::kVolumeLevel, value);
    if (SoundsManager::Instance) SoundsManager::Instance->setSoundValue();
}

}  // namespace quibbo
