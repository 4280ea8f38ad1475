/*
 * Reports a funnel step whenever the endless runner scene loads. Repeats are dropped by
 * TallyoManager's stored marks, so none is kept here.
 */
#include "game/services/funnel_scene_steps.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/progress/saved_state.h"
#include "game/services/funnel_steps.h"

namespace quibbo {

void FunnelSceneSteps::awake() {
    listener_ = engine().addSceneLoadedListener([](qb::Scene& scene) {
        if (scene.name() == scenes::kEndlessRunner) funnel::report(funnel::kFirstRunnerRun);
    });
}

void FunnelSceneSteps::onDestroy() {
    // A negative value means that no listener was added.
    if (listener_ >= 0) engine().removeSceneLoadedListener(listener_);
}

}  // namespace quibbo
