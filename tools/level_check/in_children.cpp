/*
 * Spreads numbered jobs over forked children and gathers their results. Each child sends its text
 * through a pipe of its own and its verdict as the exit status. The parent starts children until
 * `jobs` are running, then waits for one to end, which frees a slot, and files the result under
 * the job's index, so the order of finishing does not matter.
 */
#include "in_children.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>

namespace quibbo::tools {
namespace {

struct Running {
    int index = 0;
    int fd = -1;
};

std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, size_t(n));
    close(fd);
    return text;
}

}  // namespace

std::vector<ChildResult> runInChildren(int count, int jobs,
                                       const std::function<ChildResult(int)>& work) {
    std::vector<ChildResult> results(static_cast<size_t>(count));
    std::map<pid_t, Running> running;
    int next = 0;
    std::fflush(nullptr);  // nothing buffered is printed twice
    while (next < count || !running.empty()) {
        if (next < count && static_cast<int>(running.size()) < jobs) {
            int ends[2];
            if (pipe(ends) != 0) {
                // A job that cannot start still uses up its index, so the loop moves on instead of
                // retrying it.
                results[size_t(next++)] = {"cannot make a pipe for a child\n", false};
                continue;
            }
            const pid_t pid = fork();
            if (pid == 0) {
                close(ends[0]);
                const ChildResult r = work(next);
                for (size_t done = 0; done < r.text.size();) {
                    const ssize_t n = write(ends[1], r.text.data() + done, r.text.size() - done);
                    if (n <= 0) break;
                    done += size_t(n);
                }
                // Leaves without running the exit handlers and destructors copied from the parent.
                _exit(r.ok ? 0 : 1);
            }
            // Later children would inherit this end if it stayed open, and readAll would not see
            // the end of the text until they were gone too.
            close(ends[1]);
            if (pid < 0) {
                close(ends[0]);
                results[size_t(next++)] = {"cannot start a child\n", false};
                continue;
            }
            running[pid] = {next++, ends[0]};
            continue;
        }
        // A child's few lines fit in its pipe, so it ends without waiting to be read.
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        const auto found = running.find(pid);
        if (found == running.end()) continue;
        ChildResult& r = results[size_t(found->second.index)];
        r.text = readAll(found->second.fd);
        r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!WIFEXITED(status)) r.text += "(the check of this level died)\n";
        running.erase(found);
    }
    return results;
}

}  // namespace quibbo::tools
