// Web requests: answered only on the main thread, before a frame; refused connections and
// addresses that are not the web fail with a reason instead of an answer.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/net/network.h"
#include "support/test_engine.h"

namespace qb::test {
namespace {

// Frames until the request is answered, in real time; false when it takes over 3 s.
bool answered(TestEngine& engine, const WebRequest& request) {
    for (int i = 0; i < 300 && !request.isDone(); ++i) {
        engine.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return request.isDone();
}

TEST(WebRequest, TheAnswerArrivesBeforeAFrameAndNeverInBetween) {
    TestEngine engine;
    NetworkSystem& net = engine.addSystem(std::make_unique<NetworkSystem>());
    const auto request = net.get("http://127.0.0.1:9/MobileGames/time.php");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(request->isDone()) << "the worker's answer waits for the main thread";
    ASSERT_TRUE(answered(engine, *request));
    EXPECT_FALSE(request->succeeded());
    EXPECT_NE(request->error, "");
    EXPECT_EQ(request->body, "");
}

TEST(WebRequest, OnlyWebAddressesAreAsked) {
    TestEngine engine;
    NetworkSystem& net = engine.addSystem(std::make_unique<NetworkSystem>());
    for (const char* url : {"file:///etc/hostname", "gopher://127.0.0.1/", "not an address"}) {
        SCOPED_TRACE(url);
        const auto request = net.get(url);
        ASSERT_TRUE(answered(engine, *request));
        EXPECT_FALSE(request->succeeded());
        EXPECT_EQ(request->body, "");
    }
}

}  // namespace
}  // namespace qb::test
