#pragma once
// The runner's best runs for the leaderboard, kept under "RunnerBestRuns": at most five, the
// most stars first (of equal runs the earlier first), each with the local date it was run, as
// "7@2026-01-04;5@2026-01-02". A run without a star is not kept. An entry that does not read
// (a damaged or hand-edited save) is one warning line and left out.

#include <string>
#include <vector>

#include "engine/prefs/prefs.h"

namespace quibbo {

namespace keys {
inline constexpr const char* kRunnerBestRuns = "RunnerBestRuns";
}  // namespace keys

struct RunnerRun {
    int stars = 0;
    std::string date;  // "YYYY-MM-DD"

    bool operator==(const RunnerRun&) const = default;
};

inline constexpr std::size_t kBestRunsKept = 5;

std::vector<RunnerRun> readBestRuns(qb::Prefs& store);
// Adds a run if it is among the best and writes the list (the caller saves).
void recordRun(qb::Prefs& store, const RunnerRun& run);

// The device's local date, "YYYY-MM-DD".
std::string todaysDate();

}  // namespace quibbo
