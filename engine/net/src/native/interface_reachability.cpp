// Reachability from the interface list: cheap enough to ask at each tap, and it changes as the
// machine goes on or off line, so nothing is cached.
#include <ifaddrs.h>
#include <net/if.h>

#include "request_runner.h"

namespace qb::net {

bool platformReportsNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool up = false;
    for (const ifaddrs* i = interfaces; i && !up; i = i->ifa_next) {
        const unsigned flags = i->ifa_flags;
        up = i->ifa_addr && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return up;
}

}  // namespace qb::net
