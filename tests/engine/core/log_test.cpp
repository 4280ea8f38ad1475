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

namespace qb {
namespace {

// An expected state of the machine: its exact warning for the log's readers, a calm line for
// the person at the terminal.
TEST(LogTest, AWarningShownAsACalmLineKeepsItsTextForTheSinks) {
    LogCapture capture;
    log::setStderrLevel(LogLevel::Info);
    testing::internal::CaptureStderr();
    log::warningShownAs("Server Error, switching to Offline: refused", "No service; fine");
    const std::string shown = testing::internal::GetCapturedStderr();
    EXPECT_EQ(shown, "[info] No service; fine\n");
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(capture.lines()[0].message, "Server Error, switching to Offline: refused");
}

}  // namespace
}  // namespace qb
