#pragma once
// PauseVolumeBridge: the pause panel's two volume sliders. When the panel opens the sliders
// show the stored volumes (0.75 when never written); moving one writes its key and has
// SoundsManager apply it at once (without a SoundsManager the value waits in the store).
// The scene binds UpdateMusic and UpdateSFX to the sliders' value changes; nothing is saved
// at once.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/slider.h"

namespace quibbo {

class PauseVolumeBridge : public qb::Behaviour<PauseVolumeBridge> {
  public:
    qb::Ref<qb::Slider> musicSlider;  // may be absent
    qb::Ref<qb::Slider> sfxSlider;    // may be absent

    void UpdateMusic(float value);
    void UpdateSFX(float value);

    void onEnable() override;
};

}  // namespace quibbo
