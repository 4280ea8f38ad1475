#pragma once
// The engine's preference store: flushed when the app goes to the background and at a normal
// exit. Gameplay reads and writes it through qb::prefs().

#include <memory>

#include "engine/core/engine_system.h"
#include "engine/prefs/prefs.h"

namespace qb {

class PrefsSystem : public EngineSystem {
  public:
    explicit PrefsSystem(std::unique_ptr<Prefs> store) : store_(std::move(store)) {}
    Prefs& store() { return *store_; }

    void applicationPause(Engine&, bool paused) override;
    void applicationQuit(Engine&) override;

  private:
    std::unique_ptr<Prefs> store_;
};

// The running engine's store; asserts that the engine has one.
Prefs& prefs();

}  // namespace qb
