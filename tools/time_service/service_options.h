#pragma once
// The time service's command line.

#include <optional>
#include <string>
#include <vector>

namespace time_service {

struct Options {
    int port = 8645;
    std::optional<std::string> fakeTime;  // answered (plus the offset) instead of the clock
    double offsetHours = 0.0;             // added to the time answered
    int delayMs = 0;                      // waited before each answer
    int status = 200;
    std::optional<std::string> body;  // answered instead of the time
    int repeatBody = 1;               // the body this many times over (for huge answers)
    bool help = false;                // --help: print the usage and stop
};

struct Parsed {
    Options options;
    std::string error;  // empty when the command line was good
};

Parsed parseOptions(const std::vector<std::string>& args);
const char* usage();

}  // namespace time_service
