// The runner's best runs: the five best kept, best first, the earlier of equal runs first; runs
// without a star and damaged entries left out.
#include "game/progress/runner_best_runs.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace quibbo {
namespace {

// Exercises the stored list of best runs through in-memory stores, as text entries of stars@date
// joined by semicolons. The first test records one run on top of each stored text and compares the
// whole text written back. The second reads a list without recording, to check its order and its
// warning. The third sends today's date through both writing and reading.
TEST(RunnerBestRuns, KeepTheFiveBestInOrderWithTheirDates) {
    struct Case {
        const char* what;
        const char* stored;
        RunnerRun run;
        const char* after;
    } cases[] = {
        {"the first run", "", {4, "2026-01-04"}, "4@2026-01-04"},
        {"a run without a star", "", {0, "2026-01-04"}, ""},
        {"a better run goes first", "4@2026-01-01", {6, "2026-01-04"}, "6@2026-01-04;4@2026-01-01"},
        {"an equal run after the earlier",
         "4@2026-01-01;2@2026-01-02",
         {4, "2026-01-04"},
         "4@2026-01-01;4@2026-01-04;2@2026-01-02"},
        {"the sixth best drops out",
         "9@2026-01-01;8@2026-01-01;7@2026-01-01;6@2026-01-01;5@2026-01-01",
         {7, "2026-01-04"},
         "9@2026-01-01;8@2026-01-01;7@2026-01-01;7@2026-01-04;6@2026-01-01"},
        {"a run below five better ones is not kept",
         "9@2026-01-01;8@2026-01-01;7@2026-01-01;6@2026-01-01;5@2026-01-01",
         {5, "2026-01-04"},
         "9@2026-01-01;8@2026-01-01;7@2026-01-01;6@2026-01-01;5@2026-01-01"},
        {"damaged entries are left out",
         "x@2026-01-01;3@yesterday;-2@2026-01-01;3@2026-01-01",
         {2, "2026-01-04"},
         "3@2026-01-01;2@2026-01-04"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto store = qb::Prefs::inMemory();
        // Text without a first character is not written, so those rows begin with the key absent.
        if (*k.stored) store->setString(keys::kRunnerBestRuns, k.stored);
        // Recording also rewrites the list: 9, 8, 7, 6, 5 plus a new 7 gives 9, 8, 7, 7, 6. In the
        // damaged row only 3@2026-01-01 survives, and the bad entries disappear from the store.
        recordRun(*store, k.run);
        EXPECT_EQ(store->getString(keys::kRunnerBestRuns), k.after);
    }
}

TEST(RunnerBestRuns, ADamagedEntryIsOneWarningAndTheRestReads) {
    auto store = qb::Prefs::inMemory();
    // The valid entries are stored worst first, so the result also proves that reading sorts them.
    store->setString(keys::kRunnerBestRuns, "5@2026-01-02;five@2026-01-03;7@2026-01-01");
    qb::LogCapture log;
    const std::vector<RunnerRun> runs = readBestRuns(*store);
    EXPECT_EQ(runs, (std::vector<RunnerRun>{{7, "2026-01-01"}, {5, "2026-01-02"}}));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, qb::LogLevel::Warning);
}

TEST(RunnerBestRuns, TodayIsALocalDate) {
    const std::string today = todaysDate();
    auto store = qb::Prefs::inMemory();
    // Reading drops entries whose date it cannot accept, so getting the run back shows that
    // todaysDate writes the form the reader expects.
    recordRun(*store, {1, today});
    EXPECT_EQ(readBestRuns(*store), (std::vector<RunnerRun>{{1, today}})) << today;
}

}  // namespace
}  // namespace quibbo
