/*
 * Computes the alpha of a cover that closes before an announced scene load and opens after it.
 * loadComing() starts the closing countdown, sceneLoaded() switches to opening, and
 * afterLateUpdate() advances both on unscaled time.
 */
#include "engine/ui/scene_fade.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace qb {

float SceneFade::alpha() const {
    float cover = 0.f;
    // With seconds = 0.5, an elapsed time of 0.2 leaves a cover of 0.6.
    if (elapsed_ >= 0.f && seconds > 0.f) cover = std::clamp(1.f - elapsed_ / seconds, 0.f, 1.f);
    if (coming_)
        cover = std::max(cover,
                         outSpan_ > 0.f ? std::clamp(1.f - untilLoad_ / outSpan_, 0.f, 1.f) : 1.f);
    return colour.a * cover;
}

void SceneFade::loadComing(float secondsAhead) {
    coming_ = true;
    untilLoad_ = std::max(secondsAhead, 0.f);
    // A load announced at short notice closes faster, so the cover is still full when the
    // countdown ends.
    outSpan_ = std::min(outSeconds, untilLoad_);
}

void SceneFade::sceneLoaded(Engine&, Scene&) {
    coming_ = false;
    elapsed_ = 0.f;
}

void SceneFade::afterLateUpdate(Engine& engine) {
    const float dt = engine.time().unscaledDeltaTime;
    if (elapsed_ >= 0.f && elapsed_ < seconds) elapsed_ += dt;
    if (!coming_) return;
    untilLoad_ -= dt;
    if (untilLoad_ < -outGrace) {  // the load never came: clear as after one
        coming_ = false;
        elapsed_ = 0.f;
    }
}

void announceSceneLoad(Engine& engine, float secondsAhead) {
    if (auto* fade = engine.findSystem<SceneFade>()) fade->loadComing(secondsAhead);
}

}  // namespace qb
