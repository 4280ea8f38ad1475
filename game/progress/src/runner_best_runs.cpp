/*
 * Keeps the best runs in the prefs store as one text of STARS@DATE entries joined by semicolons,
 * highest stars first. Recording a run reads that text back into a list, inserts the run by rank,
 * trims the list and writes the whole text again. Entries that do not parse are logged and left
 * out, so the next recorded run drops them from the store.
 */
#include "game/progress/runner_best_runs.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <string_view>

#include "engine/core/log.h"

namespace quibbo {

namespace {
bool isDate(std::string_view text) {
    if (text.size() != 10) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((i == 4 || i == 7) ? text[i] != '-' : (text[i] < '0' || text[i] > '9')) return false;
    return true;
}

// One "STARS@DATE" entry, or none.
bool readEntry(std::string_view text, RunnerRun& run) {
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || !isDate(text.substr(at + 1))) return false;
    const char* end = text.data() + at;
    const auto [stop, error] = std::from_chars(text.data(), end, run.stars);
    run.date = std::string(text.substr(at + 1));
    // The number must end exactly at the '@': "12x" stops early, while no digits or a value too
    // large gives an error.
    return error == std::errc() && stop == end && run.stars > 0;
}

std::string written(const std::vector<RunnerRun>& runs) {
    std::string text;
    for (const RunnerRun& run : runs) {
        if (!text.empty()) text += ';';
        text += std::to_string(run.stars) + '@' + run.date;
    }
    return text;
}
}  // namespace

std::vector<RunnerRun> readBestRuns(qb::Prefs& store) {
    std::vector<RunnerRun> runs;
    const std::string text = store.getString(keys::kRunnerBestRuns);
    std::string_view rest = text;
    while (!rest.empty() && runs.size() < kBestRunsKept) {
        const std::size_t semicolon = rest.find(';');
        const std::string_view entry = rest.substr(0, semicolon);
        // Without a semicolon this was the last entry, and the empty view ends the loop.
        rest = semicolon == std::string_view::npos ? "" : rest.substr(semicolon + 1);
        RunnerRun run;
        if (readEntry(entry, run))
            runs.push_back(std::move(run));
        else
            qb::log::warning("Stored \"" + std::string(keys::kRunnerBestRuns) + "\" has '" +
                             std::string(entry) + "', which is not stars@YYYY-MM-DD; left out");
    }
    // Stable, so runs with equal stars stay in stored order, earlier first.
    std::stable_sort(runs.begin(), runs.end(),
                     [](const RunnerRun& a, const RunnerRun& b) { return a.stars > b.stars; });
    return runs;
}

void recordRun(qb::Prefs& store, const RunnerRun& run) {
    if (run.stars <= 0) return;
    std::vector<RunnerRun> runs = readBestRuns(store);
    // After the runs it equals: the earlier run keeps its place.
    const auto place = std::find_if(runs.begin(), runs.end(),
                                    [&run](const RunnerRun& r) { return r.stars < run.stars; });
    // A run that beats none in a full list lands at index kBestRunsKept, so nothing is written.
    if (place - runs.begin() >= static_cast<std::ptrdiff_t>(kBestRunsKept)) return;
    runs.insert(place, run);
    if (runs.size() > kBestRunsKept) runs.resize(kBestRunsKept);
    store.setString(keys::kRunnerBestRuns, written(runs));
}

std::string todaysDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[40];
    // tm_year counts from 1900 and tm_mon from 0; the zero padding gives the ten characters isDate
    // requires.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return text;
}

}  // namespace quibbo
