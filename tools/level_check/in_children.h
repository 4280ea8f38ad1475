#pragma once
// Runs jobs in child processes, a few at a time, so that a long check of fifty levels uses
// several cores: each job plays in a fresh engine of its own, and a level scene's statics (the
// level to play, the long-lived instances) stay apart in each child.

#include <functional>
#include <string>
#include <vector>

namespace quibbo::tools {

struct ChildResult {
    std::string text;  // what the job printed
    bool ok = false;
};

// `work(i)` for i from 0 to count - 1, at most `jobs` at once; the results in order of i. A
// child that dies gives a result that is not ok and says so.
std::vector<ChildResult> runInChildren(int count, int jobs,
                                       const std::function<ChildResult(int)>& work);

}  // namespace quibbo::tools
