#include "engine/ui/scene_fade.h"

#include <algorithm>

#include "engine/core/engine.h"

namespace qb {

float SceneFade::alpha() const {
    if (elapsed_ < 0.f || seconds <= 0.f) return 0.f;
    return colour.a * std::clamp(1.f - elapsed_ / seconds, 0.f, 1.f);
}

void SceneFade::sceneLoaded(Engine&, Scene&) {
    elapsed_ = 0.f;
}

void SceneFade::afterLateUpdate(Engine& engine) {
    if (elapsed_ >= 0.f && elapsed_ < seconds) elapsed_ += engine.time().unscaledDeltaTime;
}

}  // namespace qb
