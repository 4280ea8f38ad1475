#pragma once
// The pause panel's two volume sliders, for the level scenes' pause panel.
//
//     addPauseVolumeSliders(pausePanel.transform(), {0.f, 120.f});
//
// Adds, under `panel`, the block "VolumeSliders" (about 900 × 380 canvas units, centred at
// `centre`): the rows "PauseMusicSlider" and "PauseSfxSlider" with their icons, and a
// PauseVolumeBridge on the block that shows the stored volumes whenever the panel opens and
// writes and applies them as the sliders move.

#include <glm/vec2.hpp>

#include "engine/core/transform.h"
#include "game/sound_settings/pause_volume_bridge.h"

namespace quibbo {

PauseVolumeBridge& addPauseVolumeSliders(qb::Transform& panel, glm::vec2 centre);

}  // namespace quibbo
