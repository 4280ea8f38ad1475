#pragma once
// The local time service (build/tools/time_service, named by QUIBBO_TIME_SERVICE) started for
// one test on a free loopback port, and stopped with the test.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qb::test {

class TimeServiceProcess {
  public:
    explicit TimeServiceProcess(std::vector<std::string> options) {
        const char* binary = std::getenv("QUIBBO_TIME_SERVICE");
        if (!binary) {
            ADD_FAILURE() << "QUIBBO_TIME_SERVICE is not set";
            return;
        }
        int out[2];
        if (pipe(out) != 0) return;
        options.insert(options.begin(), {binary, "--port", "0"});
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            std::vector<char*> argv;
            for (std::string& o : options) argv.push_back(o.data());
            argv.push_back(nullptr);
            execv(binary, argv.data());
            _exit(127);
        }
        close(out[1]);
        // "listening on 127.0.0.1:PORT"
        FILE* lines = fdopen(out[0], "r");
        char line[128] = {};
        if (lines && std::fgets(line, sizeof line, lines)) {
            const std::string text = line;
            port_ = std::atoi(text.substr(text.rfind(':') + 1).c_str());
        }
        if (lines) std::fclose(lines);
        if (port_ == 0) ADD_FAILURE() << "the time service did not start";
    }
    ~TimeServiceProcess() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    TimeServiceProcess(const TimeServiceProcess&) = delete;
    TimeServiceProcess& operator=(const TimeServiceProcess&) = delete;

    int port() const { return port_; }
    std::string url() const {
        return "http://127.0.0.1:" + std::to_string(port_) + "/MobileGames/time.php";
    }

  private:
    pid_t pid_ = -1;
    int port_ = 0;
};

// The loopback discard port, where nothing listens on a test machine: a refused connection.
inline std::string refusedUrl() {
    return "http://127.0.0.1:9/MobileGames/time.php";
}

}  // namespace qb::test
