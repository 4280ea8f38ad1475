/*
 * Starts the game with fork and execv, gathers its standard output through a pipe until end of
 * file, then reaps it and reads from the wait status how it ended. After each chunk the output so
 * far is shown to the plan; once that is ready, the time left until the kill becomes the timeout
 * of poll.
 */
#include "game_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace qb::tools {

GameRun runGame(const std::string& game, const std::vector<std::string>& arguments,
                const std::optional<KillPlan>& killPlan) {
    using Clock = std::chrono::steady_clock;
    GameRun run;
    int out[2];
    if (pipe(out) != 0) return run;
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv{const_cast<char*>(game.c_str())};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(game.c_str(), argv.data());
        _exit(127);
    }
    // The parent must drop its own write end, or the pipe would never report end of file after the
    // game is gone.
    close(out[1]);
    const auto elapsed = [&] {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    std::optional<double> killAt;  // wall time from the start
    const auto plan = [&] {
        if (killPlan && !killAt && killPlan->ready(run.output))
            killAt = elapsed() + killPlan->delaySeconds;
    };
    // A plan may be ready on empty output, so it is asked once before the first read.
    plan();
    for (;;) {
        // No limit while no kill is pending; after the kill the loop goes on to drain what the
        // pipe still holds.
        int timeoutMs = -1;
        if (killAt && !run.killed)
            timeoutMs = std::max(0, static_cast<int>((*killAt - elapsed()) * 1000.0));
        pollfd p{out[0], POLLIN, 0};
        const int ready = poll(&p, 1, timeoutMs);
        if (ready < 0) continue;  // a signal; poll again
        if (ready == 0 && !run.killed) {
            kill(child, SIGKILL);
            run.killed = true;
            continue;
        }
        char buffer[4096];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        run.output.append(buffer, static_cast<std::size_t>(n));
        plan();
    }
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.seconds = elapsed();
    // A kill that came after the game had already ended is no kill.
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    if (WIFEXITED(status)) run.exitStatus = WEXITSTATUS(status);
    return run;
}

}  // namespace qb::tools
