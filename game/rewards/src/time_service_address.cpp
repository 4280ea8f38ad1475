/*
 * Holds one time service URL for the whole program, starting from the default until
 * setTimeServiceUrl replaces it.
 */
#include "game/rewards/time_service_address.h"

namespace quibbo {

namespace {
std::string& address() {
    static std::string url = kDefaultTimeServiceUrl;
    return url;
}
}  // namespace

const std::string& timeServiceUrl() {
    return address();
}
void setTimeServiceUrl(std::string url) {
    address() = std::move(url);
}

}  // namespace quibbo
