#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace qb {
namespace {

// The sound device opens on a worker while the main thread builds the scene; both log.
TEST(LogTest, LinesFromSeveralThreadsArriveWholeAndNoneIsLost) {
    LogCapture capture;
    log::setStderrLevel(LogLevel::Error);  // keep the test's output quiet
    constexpr int kThreads = 4, kLines = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) log::info("thread " + std::to_string(t));
        });
    for (auto& thread : threads) thread.join();
    log::setStderrLevel(LogLevel::Info);

    ASSERT_EQ(capture.lines().size(), static_cast<std::size_t>(kThreads * kLines));
    for (int t = 0; t < kThreads; ++t)
        EXPECT_EQ(capture.count("thread " + std::to_string(t)), kLines);
}

}  // namespace
}  // namespace qb
