// The local time service as a command: it owns its port, and explains itself when asked.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/time_service_process.h"

namespace quibbo {
namespace {

struct Command {
    int status;
    std::string output;
};

// Bounded: a service that does start serves until it is stopped.
Command runTimeService(const std::string& arguments) {
    const std::string command = "timeout 5 " + std::string(std::getenv("QUIBBO_TIME_SERVICE")) +
                                " " + arguments + " 2>&1 </dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 512> buffer;
    while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
        output.append(buffer.data(), n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(TimeServiceCommand, APortInUseIsAnErrorAndHelpPrintsTheUsage) {
    ASSERT_NE(std::getenv("QUIBBO_TIME_SERVICE"), nullptr);
    const qb::test::TimeServiceProcess first({});
    // A second service on the same port would take half of the first one's requests.
    const Command second = runTimeService("--port " + std::to_string(first.port()));
    EXPECT_NE(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("cannot listen on 127.0.0.1:" + std::to_string(first.port())),
              std::string::npos)
        << second.output;
    EXPECT_EQ(second.output.find("listening"), std::string::npos) << second.output;

    const Command help = runTimeService("--help");
    EXPECT_EQ(help.status, 0) << help.output;
    EXPECT_TRUE(help.output.starts_with("usage: time_service ")) << help.output;
}

}  // namespace
}  // namespace quibbo
