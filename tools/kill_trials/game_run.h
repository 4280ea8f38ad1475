#pragma once
// One run of the game as a child process, its standard output read through a pipe, killed
// with SIGKILL when asked: a given time after its output first satisfies a condition.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qb::tools {

struct GameRun {
    std::string output;  // standard output (standard error goes to /dev/null)
    bool killed = false;
    int exitStatus = -1;  // when it exited by itself
    double seconds = 0;   // wall time from start to end
};

struct KillPlan {
    std::function<bool(const std::string& output)> ready;  // checked as output arrives
    double delaySeconds = 0;                               // from the moment it is ready
};

GameRun runGame(const std::string& game, const std::vector<std::string>& arguments,
                const std::optional<KillPlan>& killPlan);

}  // namespace qb::tools
