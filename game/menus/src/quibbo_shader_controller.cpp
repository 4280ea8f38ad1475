/*
 * Timed calls switch the phase flags, and fixedUpdate turns the flags and t into the wobble.
 * Clicked begins the rise, ResetValues swaps it for the fade, and AfterClick ends it.
 */
#include "game/menus/quibbo_shader_controller.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace quibbo {

namespace {
constexpr double kRiseSeconds = 0.4;
constexpr double kFadeSeconds = 1.0;
}  // namespace

void QuibboShaderController::start() {
    rend = getComponent<qb::Image>();
    setWobble(0.f);
    if (qb::GameObject* sound = engine().find(kClickSoundObject))
        clickAudio = sound->getComponent<qb::AudioSource>();
}

void QuibboShaderController::setWobble(float value) {
    if (rend) rend->material.setFloat(kParameter, value);
}

void QuibboShaderController::Clicked() {
    clicked = true;
    if (clickAudio && clickAudio->clip) clickAudio->play();
    invoke("ResetValues", kRiseSeconds, [this] { ResetValues(); });
}

void QuibboShaderController::Clicked_with_delay(float after) {
    invoke("Clicked", after, [this] { Clicked(); });
}

void QuibboShaderController::fixedUpdate() {
    if (!rend) return;
    const float step = engine().time().fixedDeltaTime;
    if (clicked) {
        // A later wobble starts with the t of about 1 left by the last fade, hence its steady 2.
        setWobble(2.f * std::clamp(t, 0.f, 1.f));
        t += step;
    }
    if (stop) {
        // At t = 0.5 this gives 2 - 2 * 0.45 = 1.1.
        setWobble(2.f - 2.f * std::clamp(0.9f * t, 0.f, 1.f));
        t += step;
    }
}

void QuibboShaderController::ResetValues() {
    // The fade must start from 0: with the 0.4 s left by a first rise it would begin at 1.28
    // instead of 2.
    t = 0.f;
    clicked = false;
    stop = true;
    invoke("AfterClick", kFadeSeconds, [this] { AfterClick(); });
}

void QuibboShaderController::AfterClick() {
    setWobble(0.f);
    stop = false;
}

void QuibboShaderController::onApplicationQuit() {
    setWobble(0.f);
}

}  // namespace quibbo
