#include "game/runner/runner_hud.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/prefs_system.h"
#include "game/progress/runner_best_runs.h"
#include "game/progress/saved_state.h"
#include "game/runner/layer_generator.h"

namespace quibbo {

void RunnerHud::pause() {
    if (stopped_) return;
    engine().time().timeScale = 0.f;
    if (pausePanel) pausePanel->setActive(true);
}

void RunnerHud::resume() {
    engine().time().timeScale = 1.f;
    if (pausePanel) pausePanel->setActive(false);
}

void RunnerHud::runStopped() {
    if (stopped_) return;
    stopped_ = true;
    startRoutine(showResult());
}

qb::Routine RunnerHud::showResult() {
    co_await qb::waitRealSeconds(kResultDelay);
    const int stars = layerGenerator ? layerGenerator->collectedStars : 0;
    qb::Prefs& store = qb::prefs();
    const int best = store.getInt(keys::kRunnerBestStars);
    const bool newBest = stars > best;
    if (newBest) store.setInt(keys::kRunnerBestStars, stars);
    recordRun(store, {stars, todaysDate()});
    store.save();
    if (runStarsText) runStarsText->text = std::to_string(stars);
    if (bestStarsText) bestStarsText->text = "Best: " + std::to_string(newBest ? stars : best);
    if (newBestBadge) newBestBadge->setActive(newBest);
    if (pausePanel) pausePanel->setActive(false);
    if (scorePanel) scorePanel->setActive(false);
    if (resultPanel) resultPanel->setActive(true);
}

void RunnerHud::runAgain() {
    engine().time().timeScale = 1.f;
    engine().loadScene(scenes::kEndlessRunner);
}

void RunnerHud::goHome() {
    engine().time().timeScale = 1.f;
    engine().loadScene(scenes::kStart);
}

}  // namespace quibbo
