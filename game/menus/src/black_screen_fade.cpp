/*
 * Fades the image of its own object in and out again once each time the component is enabled.
 */
#include "game/menus/black_screen_fade.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace quibbo {

float BlackScreenFade::alpha() const {
    // With fadeSeconds 0.5, t_ 0.75 gives rising 1.5 and so alpha 0.5; from 1.0 on it stays 0.
    if (fadeSeconds <= 0.f) return 0.f;
    const float rising = t_ / fadeSeconds;
    return std::clamp(rising <= 1.f ? rising : 2.f - rising, 0.f, 1.f);
}

void BlackScreenFade::onEnable() {
    image_ = getComponent<qb::Image>();
    t_ = 0.f;
    apply();
}

void BlackScreenFade::update() {
    t_ += engine().time().deltaTime;
    apply();
}

void BlackScreenFade::apply() {
    if (image_) image_->colour.a = alpha();
}

}  // namespace quibbo
