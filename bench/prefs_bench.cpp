// Save-at-once of one changed key in a file-backed store of about a hundred keys, the size of
// a player's save. Goal: at most 1 ms median.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/prefs/prefs.h"

namespace {

void BM_SaveOneChangedKey(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("quibbo-prefs-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    {
        auto prefs = qb::Prefs::open(dir);
        for (int i = 0; i < 100; ++i)
            prefs->setInt("Level" + std::to_string(i) + "CollectedStars", i % 4);
        prefs->save();
        int coins = 0;
        for (auto _ : state) {
            prefs->setInt("TotalCoins", ++coins);
            if (!prefs->save()) {
                state.SkipWithError("save failed");
                break;
            }
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveOneChangedKey)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
