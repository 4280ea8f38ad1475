#include "game/level/panel_slide_in.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/tween/ease.h"
#include "game/progress/reduced_motion.h"

namespace quibbo {

void PanelSlideIn::onEnable() {
    // The place and the dim the panel was built with, taken before the first showing moves them.
    if (!measured_) {
        if (card) home_ = card->anchoredPosition();
        if (dim) dimAlpha_ = dim->colour.a;
        measured_ = true;
    }
    reducedMotion_ = reducedMotionWanted();
    t_ = 0.f;
    apply();
}

void PanelSlideIn::update() {
    if (arrived()) return;
    t_ += engine().time().unscaledDeltaTime;
    apply();
}

void PanelSlideIn::apply() {
    const float progress = seconds > 0.f ? std::clamp(t_ / seconds, 0.f, 1.f) : 1.f;
    if (card) {
        const float below =
            reducedMotion_ ? 0.f : 1.f - qb::evaluateEase(qb::Ease::OutCubic, progress);
        card->setAnchoredPosition(home_ - glm::vec2(0.f, riseDistance * below));
    }
    if (dim) dim->colour.a = dimAlpha_ * progress;
}

}  // namespace quibbo
