// The analytics service: events held until it starts, and the events file a player can read.
#include "engine/analytics/analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/analytics/events_file_analytics.h"
#include "engine/core/log.h"

namespace qb::test {
namespace {

// Checks that analytics events wait for the service to start, reach the backend in order, and end
// up as readable JSON lines in a file. The service holds early events and passes them on at
// initialize(), either to a backend in memory or to one that writes a file. File tests get their
// path from a helper that puts the process id in the folder name, so parallel runs stay apart, and
// removes any old file first.
std::filesystem::path freshFile(const std::string& name) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("quibbo-analytics-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::filesystem::remove(dir / name);
    return dir / name;
}

TEST(Analytics, EventsBeforeTheStartAreHeldAndSentInOrder) {
    AnalyticsSystem service;
    service.addProgressionEvent(ProgressionStatus::Complete, "1 FirstStart");
    // The cast is unchecked and relies on a service built without arguments using the in-memory
    // backend.
    auto& memory = static_cast<MemoryAnalytics&>(service.backend());
    EXPECT_TRUE(memory.events.empty());
    service.initialize();
    service.addProgressionEvent(ProgressionStatus::Fail, "3 Level1Won");
    // A repeated start must neither start the backend again nor resend the held event: the counts
    // below stay at one start and two events.
    service.initialize();
    ASSERT_EQ(memory.events.size(), 2u);
    EXPECT_EQ(memory.starts, 1);
    EXPECT_EQ(memory.events[0].progression, "1 FirstStart");
    EXPECT_EQ(memory.events[1].status, ProgressionStatus::Fail);
}

TEST(Analytics, TheEventsFileHoldsWhatWasSentOneJsonObjectALine) {
    const auto file = freshFile("events.jsonl");
    AnalyticsSystem service(std::make_unique<EventsFileAnalytics>(file));
    service.initialize();
    // The quotes and the newline test the escaping: a raw newline would split the record, and
    // getline would then hand half an object to the parser.
    service.addProgressionEvent(ProgressionStatus::Complete, "2 Tutorial \"done\"\n");
    // The service is still alive while the file is read, so events must reach the file as they are
    // sent, not at shutdown.
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    // The start itself writes a session_start line ahead of the event.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["event"], "session_start");
    EXPECT_EQ(lines[1]["event"], "progression");
    EXPECT_EQ(lines[1]["status"], "Complete");
    EXPECT_EQ(lines[1]["progression"], "2 Tutorial \"done\"\n");
    EXPECT_EQ(lines[1]["time"].get<std::string>().size(), 20u);  // 2026-12-24T15:10:03Z
}

// Every event on a line of its own, in a file of bounded size: one that ends without its last
// newline (cut by a crash) gets one before the next event, and one that has grown past the
// bound is moved to "<name>.1" (the one copy kept) and started afresh.
TEST(Analytics, EachEventStartsItsOwnLineAndAFullFileIsRotated) {
    const auto file = freshFile("rotated.jsonl");
    std::filesystem::path older = file;
    older += ".1";
    std::filesystem::remove(older);
    { std::ofstream(file) << R"({"event":"cut"})"; }
    {
        EventsFileAnalytics backend(file);
        backend.started();
    }
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]["event"], "session_start");

    {
        std::ofstream grow(file, std::ios::app);
        grow << std::string(EventsFileAnalytics::kRotateBytes, ' ') << "\n";
    }
    const auto full = std::filesystem::file_size(file);
    {
        EventsFileAnalytics backend(file);
        backend.started();
        backend.send({ProgressionStatus::Complete, "1 FirstStart"});
    }
    EXPECT_EQ(std::filesystem::file_size(older), full);
    std::ifstream fresh(file);
    int count = 0;
    for (std::string line; std::getline(fresh, line); ++count)
        EXPECT_TRUE(nlohmann::json::accept(line)) << line;
    EXPECT_EQ(count, 2);
}

TEST(Analytics, AFileThatCannotBeWrittenIsOneWarning) {
    LogCapture log;
    EventsFileAnalytics backend("/nonexistent-folder/events.jsonl");
    // The backend is called directly, without the service. Both calls meet the same unwritable
    // path, but the warning must not repeat.
    backend.started();
    backend.send({ProgressionStatus::Complete, "1 FirstStart"});
    int warnings = 0;
    // The comparison adds 1 for a warning and 0 for any other level.
    for (const auto& line : log.lines()) warnings += line.level == LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace qb::test
