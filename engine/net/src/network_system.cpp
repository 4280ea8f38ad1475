// Reachability from the interface list: cheap enough to ask at each tap, and it changes as the
// machine goes on or off line, so nothing is cached.
#include "engine/net/network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cassert>

#include "engine/core/engine.h"
#include "http_worker.h"

namespace qb {

NetworkSystem::NetworkSystem() = default;
// Defined here, where HttpWorker is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
NetworkSystem::~NetworkSystem() = default;

std::shared_ptr<const WebRequest> NetworkSystem::get(std::string url, double timeoutSeconds,
                                                     std::size_t maxBodyBytes) {
    auto request = std::make_shared<WebRequest>();
    request->url = std::move(url);
    request->timeoutSeconds = timeoutSeconds;
    request->maxBodyBytes = maxBodyBytes;
    if (!worker_) worker_ = std::make_unique<net::HttpWorker>();
    worker_->enqueue(request);
    // The caller gets a read-only view of the object that beforeFrame later fills in; done stays
    // false until then.
    return request;
}

void NetworkSystem::beforeFrame(Engine&) {
    if (!worker_) return;
    for (net::Finished& finished : worker_->collect()) {
        WebRequest& request = *finished.request;
        request.status = finished.status;
        request.body = std::move(finished.body);
        request.error = std::move(finished.error);
        // Set last, once the rest of the answer is in place.
        request.done = true;
    }
}

bool NetworkSystem::internetReachable() const {
    return forced_.value_or(systemReportsNetwork());
}

bool systemReportsNetwork() {
    ifaddrs* interfaces = nullptr;
    // A failed query counts as offline.
    if (getifaddrs(&interfaces) != 0) return false;
    bool up = false;
    // Stops at the first interface that qualifies. Entries without an address do not count, so a
    // machine with only loopback running reports false.
    for (const ifaddrs* i = interfaces; i && !up; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        up = i->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    // The list belongs to the caller once getifaddrs succeeds, so it is freed whether or not a
    // match was found.
    freeifaddrs(interfaces);
    return up;
}

NetworkSystem& network() {
    NetworkSystem* system = engine().findSystem<NetworkSystem>();
    assert(system && "the engine has no network service");
    return *system;
}

}  // namespace qb
