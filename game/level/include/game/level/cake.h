#pragma once
// Cake: the level's goal. The hero's contact handling decides whether a touch wins; the win
// then comes here: the win path, the HUD's input lock and the finish sound.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace quibbo {

class Cake : public qb::Behaviour<Cake> {
  public:
    // Unset: the audio source of the object named "FinishLevel-FX", looked up at each win.
    qb::Ref<qb::AudioSource> finishLevelAudio;

    void ShowNextLevelPanel();
};

}  // namespace quibbo
