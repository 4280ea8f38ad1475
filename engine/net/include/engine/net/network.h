#pragma once
// The network as an engine service. Today: whether the internet can be reached. Web requests
// with time-outs join it here, run off the main thread and answered on it.
//
// Reachability is the operating system's view: some network interface other than loopback is
// up and running. A forced answer (from the settings, or a script) overrides it, so tests and
// players can go offline on a machine that is online, and the other way round.

#include <optional>

#include "engine/core/engine_system.h"

namespace qb {

class NetworkSystem : public EngineSystem {
  public:
    // Forces internetReachable() to `online`; nullopt goes back to asking the system.
    void forceReachable(std::optional<bool> online) { forced_ = online; }
    std::optional<bool> forcedReachable() const { return forced_; }

    bool internetReachable() const;

  private:
    std::optional<bool> forced_;
};

// Whether any interface but loopback is up and running, as the operating system says now.
bool systemReportsNetwork();

// The running engine's network service; asserts that the engine has one.
NetworkSystem& network();

}  // namespace qb
