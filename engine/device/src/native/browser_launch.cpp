// xdg-open is started directly (no shell, the address is one argument) and a detached thread
// reaps it, so the frame never waits.
#include "browser_launch.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <thread>

#include "engine/core/log.h"

extern char** environ;

namespace qb {

void launchBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (failed != 0) {
        log::error("Cannot open " + url + ": xdg-open did not start (" + std::strerror(failed) +
                   ")");
        return;
    }
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
}
}  // namespace qb
