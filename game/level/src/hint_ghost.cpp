#include "game/level/hint_ghost.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace quibbo {

void HintGhost::awake() {
    if (look) look->setActive(false);
}

// The level's clock starts as its object is switched on, in the scene's first frame: the moment
// from which the replay rule counts and the props start their rhythm.
void HintGhost::onEnable() {
    current = *this;
    if (!switchedOnAt_) switchedOnAt_ = engine().time().time;
}

double HintGhost::levelSeconds() const {
    return engine().time().time - switchedOnAt_.value_or(engine().time().time);
}

bool HintGhost::reached(double levelTime) const {
    return levelSeconds() + engine().time().deltaTime * 0.5 >= levelTime;
}

// The props have had their update when this runs (they come first in the level), and the walk
// reads them again after the updates of a later frame, so both readings are of the same moment
// of a frame.
void HintGhost::update() {
    snapshots_.resize(route.size());
    for (std::size_t i = 0; i < route.size(); ++i) {
        const Stop& stop = route[i];
        if (stop.inStepWith.empty() || snapshots_[i] || !reached(stop.freshSeconds)) continue;
        Snapshot taken{levelSeconds(), {}};
        for (std::size_t prop : stop.inStepWith) taken.phases.push_back(phaseOf(prop));
        snapshots_[i] = std::move(taken);
    }
}

bool HintGhost::inStepAt(std::size_t stop) const {
    if (stop >= snapshots_.size() || !snapshots_[stop]) return false;
    const std::vector<std::size_t>& props = route[stop].inStepWith;
    for (std::size_t k = 0; k < props.size(); ++k)
        if (!phaseOf(props[k]).sameAs(snapshots_[stop]->phases[k], engine().time().deltaTime))
            return false;
    return true;
}

TimedPhase HintGhost::phaseOf(std::size_t prop) const {
    return prop < timedProps.size() && timedProps[prop] ? timedProps[prop]() : TimedPhase{};
}

void HintGhost::playCurrent() {
    if (HintGhost* ghost = current.get()) ghost->play();
}

void HintGhost::play() {
    stopRoutine(walk_);
    if (look) look->setActive(true);
    transform().setPosition(start);
    movesStarted_ = 0;
    walk_ = startRoutine(walk());
}

void HintGhost::pulse(const Stop& stop) {
    for (const qb::Ref<qb::GameObject>& ring : stop.pulses) {
        if (!ring) continue;
        ring->transform().setLocalScale(glm::vec3(pulseScale));
        qb::tween::scale(ring->transform(), glm::vec3(1.f), pulseSeconds);
    }
}

// The ghost keeps the replay's timetable, `behind` seconds late on the level's clock: as late as
// the press at first, later wherever it waits for the props to come round again.
qb::Routine HintGhost::walk() {
    // Resuming in a frame's routines, as every later reading of the props does.
    co_await qb::waitSeconds(readySeconds);
    double behind = route.empty() ? 0.0 : levelSeconds() - route.front().freshSeconds;
    glm::vec3 from = start;
    for (std::size_t i = 0; i < route.size(); ++i) {
        const Stop& stop = route[i];
        if (!stop.inStepWith.empty()) {
            const auto inStep = [this, i] { return inStepAt(i); };
            co_await qb::waitUntil(inStep);
            behind = levelSeconds() - snapshots_[i]->seconds;
        }
        const double startsAt = stop.freshSeconds + stop.waitBefore + behind;
        const auto due = [this, startsAt] { return reached(startsAt); };
        co_await qb::waitUntil(due);
        ++movesStarted_;
        bool arrived = false;
        while (!arrived || !reached(startsAt + moveSeconds)) {
            co_await qb::nextFrame();
            const float t =
                std::clamp(static_cast<float>((levelSeconds() - startsAt) / rollSeconds), 0.f, 1.f);
            transform().setPosition(glm::mix(from, stop.position, t));
            if (t < 1.f || arrived) continue;
            arrived = true;
            pulse(stop);
        }
        from = stop.position;
    }
    co_await qb::waitSeconds(lingerSeconds);
    if (look) look->setActive(false);
}

}  // namespace quibbo
