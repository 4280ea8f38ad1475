// RunnerHud: the countdown, pause, the hit moment and the result.
#include "game/runner/runner_hud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/prefs_system.h"
#include "game/progress/runner_best_runs.h"
#include "game/progress/saved_state.h"
#include "game/runner/layer_generator.h"

namespace quibbo {

namespace {
constexpr int kCountFrom = 3;
constexpr float kPulseGrowth = 0.45f;  // of the hazard's size, at the top of a pulse
constexpr float kPulsesPerSecond = 2.f;
constexpr float kHazardRise = 0.45f;  // world units: over the hero's top
constexpr float kRiseSeconds = 0.2f;

void show(const qb::Ref<qb::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

std::string capitalised(std::string text) {
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = text[0] - 'a' + 'A';
    return text;
}
}  // namespace

// ---- the countdown

void RunnerHud::start() {
    startCountdown();
}

void RunnerHud::startCountdown() {
    if (countdownRoutine_) stopRoutine(countdownRoutine_);
    countdownRoutine_ = startRoutine(countDown());
}

qb::Routine RunnerHud::countDown() {
    counting_ = true;
    engine().time().timeScale = 0.f;
    show(countdown, true);
    for (int n = kCountFrom; n >= 1; --n) {
        if (countdownText) countdownText->text = std::to_string(n);
        co_await qb::waitRealSeconds(kCountStep);
    }
    show(countdown, false);
    counting_ = false;
    countdownRoutine_ = {};
    engine().time().timeScale = 1.f;
}

// ---- pause

void RunnerHud::pause() {
    if (stopped_) return;
    if (countdownRoutine_) stopRoutine(countdownRoutine_);
    countdownRoutine_ = {};
    counting_ = false;
    show(countdown, false);
    engine().time().timeScale = 0.f;
    if (pausePanel) pausePanel->setActive(true);
}

void RunnerHud::resume() {
    if (pausePanel) pausePanel->setActive(false);
    startCountdown();
}

// ---- the hit moment and the result

void RunnerHud::hitBy(qb::GameObject& hazard, const std::string& what) {
    if (hit_) return;
    hit_ = true;
    hazard_ = hazard;
    hitWhat_ = what;
}

void RunnerHud::runStopped() {
    if (stopped_) return;
    stopped_ = true;
    startRoutine(showResult());
}

qb::Routine RunnerHud::showResult() {
    // The hazard's own contact hook runs in the same step as the stop: it has told by now.
    co_await qb::nextFrame();
    if (!hitWhat_.empty()) {
        if (hitBannerText) hitBannerText->text = "Ouch! " + capitalised(hitWhat_) + "!";
        show(hitBanner, true);
    }
    if (hazard_) startRoutine(pulse(hazard_));
    co_await qb::waitRealSeconds(kResultDelay);

    const int stars = layerGenerator ? layerGenerator->collectedStars : 0;
    qb::Prefs& store = qb::prefs();
    const int best = store.getInt(keys::kRunnerBestStars);
    const bool newBest = stars > best;
    if (newBest) store.setInt(keys::kRunnerBestStars, stars);
    recordRun(store, {stars, todaysDate()});
    store.save();
    if (runStarsText) runStarsText->text = std::to_string(stars);
    if (hitByText) hitByText->text = hitWhat_.empty() ? "" : "Hit by " + hitWhat_;
    if (bestStarsText) bestStarsText->text = "Best: " + std::to_string(newBest ? stars : best);
    if (newBestBadge) newBestBadge->setActive(newBest);
    show(hitBanner, false);
    if (pausePanel) pausePanel->setActive(false);
    if (scorePanel) scorePanel->setActive(false);
    if (resultPanel) resultPanel->setActive(true);
}

// The hazard rises over the hero (which may stand in front of it) and swells and shrinks back
// a few times, in real time, so the eye finds it.
qb::Routine RunnerHud::pulse(qb::Ref<qb::GameObject> hazard) {
    const glm::vec3 size = hazard->transform().localScale();
    const glm::vec3 place = hazard->transform().position();
    double elapsed = 0.0;
    while (elapsed < kResultDelay && hazard) {
        const float t = static_cast<float>(elapsed);
        const float swell = std::fabs(std::sin(t * kPulsesPerSecond * 3.14159265f));
        hazard->transform().setLocalScale(size * (1.f + kPulseGrowth * swell));
        hazard->transform().setPosition(
            place + glm::vec3(0.f, kHazardRise * std::min(t / kRiseSeconds, 1.f), 0.f));
        co_await qb::nextFrame();
        elapsed += engine().time().unscaledDeltaTime;
    }
    if (!hazard) co_return;
    hazard->transform().setLocalScale(size);
    hazard->transform().setPosition(place);
}

void RunnerHud::runAgain() {
    // A pause leaves the scale at 0, so it is put back before the load; otherwise the next scene
    // would begin with its game time standing still.
    engine().time().timeScale = 1.f;
    engine().loadScene(scenes::kEndlessRunner);
}

void RunnerHud::goHome() {
    engine().time().timeScale = 1.f;
    engine().loadScene(scenes::kStart);
}

}  // namespace quibbo
