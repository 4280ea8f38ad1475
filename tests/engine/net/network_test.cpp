// Reachability: a forced answer wins over the system's, and letting go asks the system again.
#include <gtest/gtest.h>

#include "engine/net/network.h"

namespace qb::test {
namespace {

TEST(NetworkSystem, ForcedAnswerOverridesTheSystem) {
    NetworkSystem net;
    EXPECT_EQ(net.internetReachable(), systemReportsNetwork());
    net.forceReachable(false);
    EXPECT_FALSE(net.internetReachable());
    net.forceReachable(true);
    EXPECT_TRUE(net.internetReachable());
    net.forceReachable(std::nullopt);
    EXPECT_EQ(net.internetReachable(), systemReportsNetwork());
}

}  // namespace
}  // namespace qb::test
