/*
 * Runs the time service as a child process for as long as the object lives. The constructor forks
 * it with its standard output on a pipe and blocks until the first line tells which port it got;
 * the destructor sends SIGTERM and reaps it.
 */
#include "time_service_run.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace qb::tools {

TimeServiceRun::TimeServiceRun(const std::string& binary, const std::string& fakeTime) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<std::string> args{binary, "--port", "0", "--fake-time", fakeTime};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(binary.c_str(), argv.data());
        _exit(127);
    }
    // If the parent kept this write end, fgets would hang when the child dies before printing a
    // line.
    close(out[1]);
    // "listening on 127.0.0.1:PORT"
    FILE* lines = fdopen(out[0], "r");
    char line[128] = {};
    if (lines && std::fgets(line, sizeof line, lines)) {
        const std::string text = line;
        const int port = std::atoi(text.substr(text.rfind(':') + 1).c_str());
        if (port > 0) url_ = "http://127.0.0.1:" + std::to_string(port) + "/MobileGames/time.php";
    }
    if (lines) std::fclose(lines);
}

TimeServiceRun::~TimeServiceRun() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
}

}  // namespace qb::tools
