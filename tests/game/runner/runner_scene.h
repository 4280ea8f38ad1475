#pragma once
// The real "EndlessRunner" scene, as the game registers it, in the engine the app puts
// together (silent audio, a store in a fresh folder), on a fixed seed, driven by frames of 1/60 s.
// Each run opens with its countdown, during which the game stands still.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/prefs/prefs_system.h"
#include "engine_setup.h"  // app
#include "game/level/enemy.h"
#include "game/runner/layer.h"
#include "game/runner/layer_generator.h"
#include "game/runner/runner_hud.h"
#include "game/runner_track/generated_path.h"
#include "game/runner_track/runner_quibbo.h"
#include "game/scenes/runner_scene.h"
#include "game/support/saved_store.h"
#include "support/test_engine.h"

namespace quibbo::test {

class RunnerScene : public ::testing::Test {
  protected:
    static constexpr std::uint64_t kSeed = 7;

    RunnerScene() {
        qb::app::installGameSystems(engine, saved.open(), qb::AudioOutput::Silent);
        registerRunnerScene(engine);
        engine.registerScene("Start", [](qb::Scene&) {});
        engine.random().seed(kSeed);
        engine.loadFirstScene("EndlessRunner");
    }

    LayerGenerator& generator() { return *engine.findObjectOfType<LayerGenerator>(); }
    GeneratedPath& path() { return *engine.findObjectOfType<GeneratedPath>(); }
    RunnerQuibbo& hero() { return *engine.findObjectOfType<RunnerQuibbo>(); }
    // The layers below the generator, the scene's first one first.
    std::vector<Layer*> layers() {
        std::vector<Layer*> found;
        for (qb::Transform* child : generator().transform().children())
            if (auto* layer = child->gameObject().getComponent<Layer>();
                layer && !child->gameObject().destroyPending())
                found.push_back(layer);
        return found;
    }
    // Runs the start's "3, 2, 1", after which the game runs.
    void waitForTheStart() { engine.run(3 * RunnerHud::kCountStep + 0.05); }
    // Obstacles do no harm: for runs that must not end.
    void disarm() {
        for (const auto& o : engine.activeScene().objects())
            if (auto* enemy = o->getComponent<Enemy>()) engine.destroy(*enemy);
    }

    SavedStore saved;  // before the engine, whose store writes into it
    qb::test::TestEngine engine;
};

}  // namespace quibbo::test
