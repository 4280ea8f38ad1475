// Web requests: answered only on the main thread, before a frame; refused connections and
// addresses that are not the web fail with a reason instead of an answer. Against the local time
// service: the time-out is in seconds, an answer of exactly the size bound is read whole, a
// redirect or an error status is a failure, and the status is reported either way.
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/net/network.h"
#include "support/test_engine.h"
#include "support/time_service_process.h"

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
    const auto request = net.get(refusedUrl());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(request->isDone()) << "the worker's answer waits for the main thread";
    ASSERT_TRUE(answered(engine, *request));
    EXPECT_FALSE(request->succeeded());
    EXPECT_NE(request->error, "");
    EXPECT_EQ(request->body, "");
    EXPECT_EQ(request->status, 0);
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

struct Exchange {
    const char* name;
    std::vector<std::string> service;  // the time service's options
    double timeoutSeconds;
    std::size_t maxBodyBytes;
    long status;
    std::string body;   // the answer's body when it succeeds
    std::string error;  // empty: it succeeds
};

class Exchanges : public ::testing::TestWithParam<Exchange> {};

TEST_P(Exchanges, EndAsTheServiceAnswered) {
    const Exchange& e = GetParam();
    TimeServiceProcess service(e.service);
    TestEngine engine;
    NetworkSystem& net = engine.addSystem(std::make_unique<NetworkSystem>());
    const auto request = net.get(service.url(), e.timeoutSeconds, e.maxBodyBytes);
    ASSERT_TRUE(answered(engine, *request));
    EXPECT_EQ(request->status, e.status);
    EXPECT_EQ(request->succeeded(), e.error.empty()) << request->error;
    EXPECT_EQ(request->body, e.body);
    if (!e.error.empty()) {
        EXPECT_NE(request->error.find(e.error), std::string::npos) << request->error;
    }
}

const std::string k64(64, 'x');

INSTANTIATE_TEST_SUITE_P(
    TimeService, Exchanges,
    ::testing::Values(
        Exchange{"Time",
                 {"--fake-time", "2026-03-10 12:00:00"},
                 5.0,
                 64 * 1024,
                 200,
                 "2026-03-10 12:00:00",
                 ""},
        // A real service takes longer than a few milliseconds: the bound is in seconds.
        Exchange{"SlowWithinTheTimeOut",
                 {"--body", "late", "--delay-ms", "400"},
                 2.0,
                 64,
                 200,
                 "late",
                 ""},
        Exchange{"PastTheTimeOut", {"--delay-ms", "2000"}, 0.3, 64, 0, "", "timed out"},
        Exchange{"ExactlyTheBound", {"--body", "x", "--repeat-body", "64"}, 5.0, 64, 200, k64, ""},
        Exchange{"OneByteOverTheBound",
                 {"--body", "x", "--repeat-body", "65"},
                 5.0,
                 64,
                 200,
                 "",
                 "the answer is longer than 64 bytes"},
        Exchange{"RedirectIsNotFollowed", {"--status", "302"}, 5.0, 64, 302, "", "HTTP/1.1 302"},
        Exchange{"NotFound", {"--status", "404"}, 5.0, 64, 404, "", "HTTP/1.1 404"},
        Exchange{"ServerError", {"--status", "503"}, 5.0, 64, 503, "", "HTTP/1.1 503"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace qb::test
