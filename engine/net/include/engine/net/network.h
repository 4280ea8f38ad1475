#pragma once
// The network as an engine service: whether the internet can be reached, and web requests
// with time-outs, run beside the game (a worker thread the system owns; the browser's fetch on
// the web) and answered on the main thread.
//
// Reachability is the operating system's view: some network interface other than loopback is
// up and running (the browser's navigator.onLine on the web). A forced answer (from the settings,
// or a script) overrides it, so tests and players can go offline on a machine that is online, and
// the other way round.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/engine_system.h"
#include "engine/net/web_request.h"

namespace qb {

namespace net {
class RequestRunner;
}

class NetworkSystem : public EngineSystem {
  public:
    NetworkSystem();
    ~NetworkSystem() override;  // abandons requests still running

    // Forces internetReachable() to `online`; nullopt goes back to asking the system.
    void forceReachable(std::optional<bool> online) { forced_ = online; }
    std::optional<bool> forcedReachable() const { return forced_; }

    bool internetReachable() const;

    // Starts a GET of `url` (no body, no extra headers). The answer arrives before a later
    // frame; see web_request.h. The runner starts with the first request.
    std::shared_ptr<const WebRequest> get(std::string url, double timeoutSeconds = 5.0,
                                          std::size_t maxBodyBytes = 64 * 1024);

    // Hands finished answers to their requests, on the main thread.
    void beforeFrame(Engine&) override;

  private:
    std::optional<bool> forced_;
    std::unique_ptr<net::RequestRunner> worker_;
};

// Whether any interface but loopback is up and running, as the operating system says now.
bool systemReportsNetwork();

// The running engine's network service; asserts that the engine has one.
NetworkSystem& network();

}  // namespace qb
