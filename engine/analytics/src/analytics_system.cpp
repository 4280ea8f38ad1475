/*
 * Passes progression events to one owned backend and answers tracking-permission requests. Until
 * initialize() runs, events collect in held_; it then starts the backend and sends them in their
 * original order, and later events go straight through. Permission listeners wait in a separate
 * list that beforeFrame() empties, whether or not reporting has started.
 */
#include <cassert>

#include "engine/analytics/analytics.h"
#include "engine/core/component.h"
#include "engine/core/engine.h"

namespace qb {

const char* progressionStatusName(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start:
            return "Start";
        case ProgressionStatus::Complete:
            return "Complete";
        case ProgressionStatus::Fail:
            return "Fail";
    }
    return "Complete";
}

AnalyticsSystem::AnalyticsSystem(std::unique_ptr<AnalyticsBackend> backend) {
    install(std::move(backend));
}

void AnalyticsSystem::install(std::unique_ptr<AnalyticsBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<MemoryAnalytics>();
    // False during construction, so the first backend waits for initialize(). Events already sent
    // to the old backend are not repeated to the new one.
    if (initialized_) backend_->started();
}

void AnalyticsSystem::initialize() {
    if (initialized_) return;
    // Set before the backend is called, so an event reported from inside started() or send()
    // doesn't grow held_ during the loop.
    initialized_ = true;
    backend_->started();
    for (const ProgressionEvent& event : held_) backend_->send(event);
    held_.clear();
}

void AnalyticsSystem::requestTrackingAuthorization(
    std::function<void(TrackingAuthorization)> listener) {
    if (listener) waitingListeners_.push_back(std::move(listener));
}

void AnalyticsSystem::addProgressionEvent(ProgressionStatus status,
                                          const std::string& progression) {
    ProgressionEvent event{status, progression};
    if (!initialized_) {
        held_.push_back(std::move(event));
        return;
    }
    backend_->send(event);
}

void AnalyticsSystem::beforeFrame(Engine&) {
    // Answers come a frame after the question, as a phone's dialog answers later.
    std::vector<std::function<void(TrackingAuthorization)>> answering;
    // Emptying the list first lets a listener ask again without disturbing this loop; its new
    // request is answered next frame.
    answering.swap(waitingListeners_);
    for (auto& listener : answering) listener(trackingAnswer);
}

AnalyticsSystem& analytics() {
    AnalyticsSystem* system = engine().findSystem<AnalyticsSystem>();
    assert(system && "the engine has no analytics service");
    return *system;
}

}  // namespace qb
