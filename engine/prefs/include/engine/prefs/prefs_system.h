#pragma once
// The engine's preference store. What must survive a crash is on disk soon after it changes:
// the store is saved at every scene change, a write is flushed at most kFlushDelay seconds
// (real time) after it was made, and everything is flushed when the app goes to the background
// and at a normal exit. Gameplay saves at once where a moment matters (a recorded win), and
// reads and writes the store through qb::prefs().

#include <memory>
#include <optional>

#include "engine/core/engine_system.h"
#include "engine/prefs/prefs.h"

namespace qb {

class PrefsSystem : public EngineSystem {
  public:
    explicit PrefsSystem(std::unique_ptr<Prefs> store) : store_(std::move(store)) {}
    Prefs& store() { return *store_; }

    static constexpr double kFlushDelay = 0.5;
    // After a flush that failed, the next timed one waits this long (each failure logs a line).
    static constexpr double kRetryDelay = 10.0;

    void endOfFrame(Engine&) override;
    void sceneLoaded(Engine&, Scene&) override;
    void applicationPause(Engine&, bool paused) override;
    void applicationQuit(Engine&) override;

  private:
    std::unique_ptr<Prefs> store_;
    std::optional<double> flushAt_;  // real time of the next timed flush, while writes wait
};

// The running engine's store; asserts that the engine has one.
Prefs& prefs();

}  // namespace qb
