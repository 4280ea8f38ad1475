#pragma once
// QuibboShaderController: the wobble of one interface image, driven by the shader parameter
// "LiquidUV_Speed_1" of the image's material (0 still, 2 full wobble). Clicked starts one
// wobble: rising for 0.4 s, then fading from 2 towards 0.2 over 1 s, then still. Both phases
// advance `t` every physics step; `t` restarts only when the fade begins, so a first wobble
// rises to 0.8 while a later one sits at 2. A tap on the image (its button) calls Clicked.

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"

namespace quibbo {

class QuibboShaderController : public qb::Behaviour<QuibboShaderController> {
  public:
    static constexpr const char* kParameter = qb::kLiquidWobble;  // "LiquidUV_Speed_1"
    static constexpr const char* kClickSoundObject = "QuibblyMove-FX";

    qb::Ref<qb::AudioSource> clickAudio;  // on "QuibblyMove-FX", before the first frame
    qb::Ref<qb::Image> rend;              // the own image, before the first frame
    bool clicked = false;                 // rising
    bool stop = false;                    // fading
    float t = 0.f;                        // seconds since the phase began

    void Clicked();
    void Clicked_with_delay(float after);  // Clicked, `after` seconds of game time later
    void Maxmanagerneeded() {}

    void start() override;
    void fixedUpdate() override;
    void onApplicationQuit() override;

  private:
    void ResetValues();
    void AfterClick();
    void setWobble(float value);
};

}  // namespace quibbo
