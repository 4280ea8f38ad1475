#pragma once
// One run of the game as a child process, its standard output read through a pipe, killed
// with SIGKILL after a given time when asked.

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

GameRun runGame(const std::string& game, const std::vector<std::string>& arguments,
                std::optional<double> killAfterSeconds);

}  // namespace qb::tools
