#pragma once
// The analytics SDK surface, as an engine service: initialise, ask for tracking permission,
// send progression events. Gameplay asks qb::analytics().
//
// Events sent before initialise() are held and handed to the backend when it starts, as an
// SDK queues them, so nothing reported early is lost. The service forwards to a swappable
// backend: until the app installs another it keeps the events in memory (tests read them);
// the app installs EventsFileAnalytics, which writes them to a file a player can read. Nothing
// leaves the machine.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine_system.h"

namespace qb {

// The four answers of a tracking-permission request, as the phone gives them.
enum class TrackingAuthorization { NotDetermined, Restricted, Denied, Authorized };
enum class ProgressionStatus { Start, Complete, Fail };

const char* progressionStatusName(ProgressionStatus status);  // "Start", "Complete", "Fail"

struct ProgressionEvent {
    ProgressionStatus status = ProgressionStatus::Complete;
    std::string progression;
};

class AnalyticsBackend {
  public:
    virtual ~AnalyticsBackend() = default;
    virtual void started() = 0;
    virtual void send(const ProgressionEvent& event) = 0;
};

// Keeps what it was sent; the default backend and the one tests read.
class MemoryAnalytics : public AnalyticsBackend {
  public:
    void started() override { ++starts; }
    void send(const ProgressionEvent& event) override { events.push_back(event); }

    int starts = 0;
    std::vector<ProgressionEvent> events;
};

class AnalyticsSystem : public EngineSystem {
  public:
    // Null: a MemoryAnalytics.
    explicit AnalyticsSystem(std::unique_ptr<AnalyticsBackend> backend = nullptr);

    // Takes over `backend` (null: a fresh MemoryAnalytics); the new one starts if the old had.
    void install(std::unique_ptr<AnalyticsBackend> backend);
    AnalyticsBackend& backend() { return *backend_; }

    // Starts reporting and hands over the events held so far. Later calls change nothing.
    void initialize();
    bool initialized() const { return initialized_; }

    // Asks the player for tracking permission; `listener` gets the answer on the main thread at
    // the start of the next frame. Desktops have no such question: the answer is
    // `trackingAnswer` (NotDetermined unless a test or a setting says otherwise).
    void requestTrackingAuthorization(std::function<void(TrackingAuthorization)> listener);
    TrackingAuthorization trackingAnswer = TrackingAuthorization::NotDetermined;

    void addProgressionEvent(ProgressionStatus status, const std::string& progression);

    void beforeFrame(Engine&) override;

  private:
    std::unique_ptr<AnalyticsBackend> backend_;
    bool initialized_ = false;
    std::vector<ProgressionEvent> held_;
    std::vector<std::function<void(TrackingAuthorization)>> waitingListeners_;
};

// The running engine's analytics service; asserts that the engine has one.
AnalyticsSystem& analytics();

}  // namespace qb
