/*
 * Hands web requests to a runner and copies the answers back before a frame. get() returns the
 * same object that beforeFrame() later fills in, so a caller can hold it and watch done. The
 * runner is made by the first get(), and without one beforeFrame() has nothing to do.
 */
#include "engine/net/network.h"

#include <cassert>

#include "engine/core/engine.h"
#include "request_runner.h"

namespace qb {

NetworkSystem::NetworkSystem() = default;
NetworkSystem::~NetworkSystem() = default;

std::shared_ptr<const WebRequest> NetworkSystem::get(std::string url, double timeoutSeconds,
                                                     std::size_t maxBodyBytes) {
    auto request = std::make_shared<WebRequest>();
    request->url = std::move(url);
    request->timeoutSeconds = timeoutSeconds;
    request->maxBodyBytes = maxBodyBytes;
    if (!worker_) worker_ = net::makeRequestRunner();
    worker_->enqueue(request);
    return request;
}

void NetworkSystem::beforeFrame(Engine&) {
    if (!worker_) return;
    for (net::Finished& finished : worker_->collect()) {
        WebRequest& request = *finished.request;
        request.status = finished.status;
        request.body = std::move(finished.body);
        request.error = std::move(finished.error);
        // Set last, once status, body and error are in place.
        request.done = true;
    }
}

bool NetworkSystem::internetReachable() const {
    // A forced value wins over the system's answer.
    return forced_.value_or(systemReportsNetwork());
}

bool systemReportsNetwork() {
    return net::platformReportsNetwork();
}

NetworkSystem& network() {
    NetworkSystem* system = engine().findSystem<NetworkSystem>();
    assert(system && "the engine has no network service");
    return *system;
}

}  // namespace qb
